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
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find platform core reports exchange timeestimate tools home survey screens apps \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status
