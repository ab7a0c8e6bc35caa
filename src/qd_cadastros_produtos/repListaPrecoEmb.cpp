#include "repListaPrecoEmb.h"

#include <QRCtrls.h>

TqrListaPrecoEmb::TqrListaPrecoEmb() {
    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    qrgClasse = AddGroup(
        QStringLiteral("qrgClasse"), [this] { return QVariant(qryDados.FieldByName(QStringLiteral("CLASSE")).AsString()); },
        nullptr);
    qrgClasse->Header->Height = 18;
    qrgClasse->Header->AddDBText(qryDados, QStringLiteral("CODCLASSE"), 0, 2, 50)->Font = FonteRelatorio(10, true);
    qrgClasse->Header->AddDBText(qryDados, QStringLiteral("CLASSE"), 54, 2, 400)->Font = FonteRelatorio(10, true);
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
    } colunas[] = {{"Classe", nullptr, 0, 50, nullptr},
                   {"Código", "ACODPRODUTO", 54, 56, nullptr},
                   {"Referência", "AREFERENCIA", 114, 80, nullptr},
                   {"Descrição", "ADESCRICAO", 198, 190, nullptr},
                   {"Un", "AUNIDADE", 392, 28, nullptr},
                   {"Emb.", "AEMBALAGEM", 424, 40, "##0.###"},
                   {"Pr Venda", "NPRECOVENDA", 468, 64, "##,##0.00"},
                   {"À Vista", "NPRECOVENDALIQ", 536, 64, "##,##0.00"},
                   {"Fabricante", "FABRICANTE", 604, 100, nullptr}};
    for (const auto& c : colunas) {
        TQRLabel* titulo = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        titulo->Font = FonteRelatorio(9, true);
        if (!c.Campo) continue;
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(9);
        if (!c.Mascara) continue;
        titulo->Alignment = Qt::AlignRight;
        texto->Alignment = Qt::AlignRight;
        texto->Mask = QString::fromLatin1(c.Mascara);
    }
}
