// Kestrova: opens the speed-index window and runs until it is closed. The
// toolkit's entry point calls this once its start-up is done.
#include "main_window.hpp"
#include "toolkit.hpp"

int kestrova::window::programMain(Application& application) {
    Form1 form;
    form.show();
    return application.exec();
}
