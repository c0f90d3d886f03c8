// "Print To Screen": the rate quote screen. The carriers are ranked once on
// entry; each Enter runs one quote, any other key clears the last result.
#include "shipment/rate_quote.h"
#include "shipment/shipment_screens.h"
#include "tarvik/panels.h"

namespace tarvik {

namespace {
void promptForQuote(Console& con) {
  zoomOpen(con, 138);
  con.printAt(24, 23, "ESC = Exit  Enter = Enter Dest'n ");
}
}  // namespace

Next PrintToScreen(App& app) {
  Console& con = app.con;
  drawPreviewWindow(app);
  con.setColor(1);
  con.printAt(3, 31, "Print To Screen");
  showSortingNotice(con);
  rankCarriersByFreight(app);
  promptForQuote(con);
  std::string key = con.waitKey();
  for (;;) {
    con.fillBox(154, 343, 455, 407, 2);
    if (keys::is(key, keys::kEsc)) return {ShipmentsMenu};
    app.formMode = kQuoteForm;
    if (keys::is(key, keys::kEnter)) previewQuote(app);
    promptForQuote(con);
    key = con.waitKey();
    // The result, the completion and the weight and factor boxes are
    // cleared; the destination box keeps its text until the next quote.
    con.fillBox(71, 287, 548, 340, 2);
    con.fillBox(272, 128, 407, 143, 2);
    con.fillBox(271, 224, 313, 239, 2);
    con.fillBox(408, 224, 455, 239, 2);
  }
}

}  // namespace tarvik
