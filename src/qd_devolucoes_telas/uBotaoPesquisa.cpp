#include "uBotaoPesquisa.h"

#include <StdCtrls.h>
#include <dmImageLists.h>

#include <QPixmap>

TSpeedButton* NovoBotaoPesquisa(QWidget* Pai, const QString& Nome, const QString& Dica) {
    auto* b = new TSpeedButton(Pai, Nome);
    b->SetFlat(true);
    b->setToolTip(Dica);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    b->SetGlyph(glifo);
    if (glifo.isNull()) b->setText(QStringLiteral("..."));
    return b;
}
