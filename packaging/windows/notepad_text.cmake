# Writes a text file as Notepad and other Windows programs read it best: CRLF
# line ends and UTF-8 with its byte-order mark, @VERSION@ filled in.
#
#   cmake -DSOURCE=in.txt -DTARGET=out.txt -DVERSION=1.2 -P notepad_text.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCE}" text)
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${TARGET}" "${byte_order_mark}${text}")
