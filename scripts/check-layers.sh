#!/usr/bin/env bash
# Fails, naming the file and the include, when a source includes a header of
# a higher layer (see the README's layers). Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

# The generators that must show or change a form: the one arrow from the
# generators up to the forms.
allowed_upward=(
  exchange/SurveyWorkbookImport.cpp    # the import shows the survey and the home form's counts again
  exchange/WebSurveyImportStuff.cpp    # likewise, and names the program's file in its messages
  exchange/TimeProfileQuestionsPage.cpp  # the page minimises the home form
  reports/pricing/PricingSheet.cpp     # the pricing sheet reads the time-factor form's boxes
  reports/sheets/SurveyAreaWalk.cpp    # the area lists walk the survey form's sections
  timeestimate/TimeRangeGraph.cpp      # the range graph reads the time-factor form
  tools/DeveloperListings.cpp          # the hidden tools list the home form's menus
  tools/ProfileCommands.cpp            # the hidden tools show the new count on the home form
  tools/zTestModuleForStuff.cpp        # the list modification shows the new counts on the forms
)

layer() {
  case "$1" in
    platform/*) echo 1 ;;
    core/*) echo 2 ;;
    timeestimate/frmTimeWksht*) echo 4 ;;
    reports/* | exchange/* | timeestimate/* | tools/*) echo 3 ;;
    home/* | survey/* | screens/*) echo 4 ;;
    apps/* | tests/* | bench/* | fuzz/*) echo 5 ;;
    *) echo 0 ;;
  esac
}

# The headers a source includes by quotes.
includes() {
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"
}

status=0
while IFS= read -r -d '' file; do
  file=${file#./}
  own=$(layer "$file")
  while IFS= read -r header; do
    [ -e "$header" ] || continue
    theirs=$(layer "$header")
    [ "$theirs" -le "$own" ] && continue
    if [ "$own" -eq 3 ] && [ "$theirs" -eq 4 ]; then
      for ok in "${allowed_upward[@]}"; do [ "$ok" = "$file" ] && continue 2; done
    fi
    echo "$file includes $header (layer $theirs above its layer $own)"
    status=1
  done < <(includes "$file")
done < <(find platform core reports exchange timeestimate tools home survey screens apps \( -name '*.cpp' -o -name '*.h' \) -print0)

# Inside platform/: the room of files (files/) stands under the rest, so it
# includes only itself and the plain platform/ headers that include no
# sub-folder of platform; the document writer takes its file helpers from
# there, never from the workbooks (spreadsheet/), whose XML escaping it shares.
while IFS= read -r -d '' file; do
  file=${file#./}
  while IFS= read -r header; do
    case "$header" in
      platform/files/*) ;;
      platform/*/*)
        echo "$file includes $header (the room of files includes no other sub-folder of platform)"
        status=1 ;;
      platform/*)
        if [ -e "$header" ] && includes "$header" | grep -q '^platform/.*/'; then
          echo "$file includes $header, which includes a sub-folder of platform"
          status=1
        fi ;;
    esac
  done < <(includes "$file")
done < <(find platform/files \( -name '*.cpp' -o -name '*.h' \) -print0)
while IFS= read -r -d '' file; do
  while IFS= read -r header; do
    case "$header" in
      platform/spreadsheet/XmlText.h) ;;
      platform/spreadsheet/*)
        echo "$file includes $header (the document writer includes no workbook header)"
        status=1 ;;
    esac
  done < <(includes "$file")
done < <(find platform/document \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status
