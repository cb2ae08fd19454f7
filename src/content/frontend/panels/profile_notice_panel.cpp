/*
 * Builds a hidden window over the canvas and puts a ProfileNotice on the progress object, then
 * hands that component the panel, the label for the path and the loading bar it works with.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "game/frontend/loading_screens.h"
#include "game/frontend/menu_feedback.h"
#include "game/frontend/profile_notice.h"

namespace bw::Menu {

using namespace Widgets;

void AddProfileNotice(Object& canvas, Object& progress) {
    Object& panel = AddVeil(canvas, "ProfileNotice");
    panel.SetActive(false);
    auto& notice = progress.Add<ProfileNotice>();
    notice.Panel = panel;
    Object& window = AddWindow(panel, {860, 420}, "profiledamaged");
    Localized(AddLabel(window, "Text", Centered({0, 44}, {780, 130}), "profiledamagedtext", 26));
    notice.Where = AddLabel(window, "Where", Centered({0, -52}, {780, 52}), "", 20);
    Button& close =
        Localized(AddTextButton(window, "Understood", Centered({0, -134}, {260, 66}), "ok", Theme::kOlive));
    close.clicked.Add(Click);
    close.clicked.Add(notice, &ProfileNotice::Close);
    // The bar is looked up once, while this runs, so `progress` must already hold it.
    notice.Bar = progress.GetInTree<LoadingBar>();
}

}  // namespace bw::Menu
