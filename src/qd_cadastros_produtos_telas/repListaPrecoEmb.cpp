#include "repListaPrecoEmb.h"

#include "uRelatoriosProdutos.h"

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
    const TColunaRelatorio colunas[] = {{"Classe", nullptr, 0, 50},
                                        {"Código", "ACODPRODUTO", 54, 56},
                                        {"Referência", "AREFERENCIA", 114, 80},
                                        {"Descrição", "ADESCRICAO", 198, 190},
                                        {"Un", "AUNIDADE", 392, 28},
                                        {"Emb.", "AEMBALAGEM", 424, 40, "##0.###", true},
                                        {"Pr Venda", "NPRECOVENDA", 468, 64, "##,##0.00", true},
                                        {"À Vista", "NPRECOVENDALIQ", 536, 64, "##,##0.00", true},
                                        {"Fabricante", "FABRICANTE", 604, 100}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 9, colunas);
}
