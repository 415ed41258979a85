#!/usr/bin/env bash
# The Wine server of the run's shared prefix, kept up from the prefix's
# making to the end of the run.
#
# Left to itself the server begins to shut down three seconds after its last
# program ends, tells its own processes to go, and closes four seconds
# later; a program that starts in those seconds is killed with them or cut
# off ("wine client error:0: recvmsg: Connection reset by peer"). Tests that
# follow one another, or that pause between programs, would meet that
# window by chance. A server that never times out has no such window.
#
# Usage: wine_server.sh <prefix folder> start|stop
#   start  stops a running server of the prefix, then starts one that stays
#   stop   ends the server and every program of the prefix, and waits for it
set -euo pipefail
export WINEPREFIX=$1
case $2 in
  start)
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    # It goes to the background once it is serving.
    /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 ||
      { echo "FAIL: no Wine server could be started for $WINEPREFIX" >&2; exit 1; }
    # The prefix's services (services.exe, winedevice, plugplay, rpcss) start
    # with the first program and now live as long as the server. Started
    # here, they hold /dev/null; started by a test's program, they would
    # hold that test's output and ctest would wait on it to the timeout.
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
      /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 ||
      { echo "FAIL: the services of $WINEPREFIX did not start" >&2; exit 1; }
    ;;
  stop)
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    ;;
  *)
    echo "usage: wine_server.sh <prefix folder> start|stop" >&2
    exit 2
    ;;
esac
