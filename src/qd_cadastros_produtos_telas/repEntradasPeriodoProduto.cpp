#include "repEntradasPeriodoProduto.h"

#include "uRelatoriosProdutos.h"

#include <Math.h>
#include <QRCtrls.h>
#include <dmEmpresas.h>

TqrEntradasPeriodoProduto::TqrEntradasPeriodoProduto() {
    SetTitulo(QStringLiteral("RELAÇÃO DE ENTRADAS NO PERÍODO"));
    qrbColumnHeader = AddBand(rbColumnHeader, 38, QStringLiteral("qrbColumnHeader"));
    qrlPeriodo = qrbColumnHeader->AddLabel(QString(), 0, 1, 400);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrbContinuacao = qrbColumnHeader->ChildBand();
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    qrbRodapeProduto = AddBand(rbGroupFooter, 40, QStringLiteral("qrbRodapeProduto"));
    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    auto produto = [this] { return QVariant(qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString()); };
    qrgProduto = AddGroup(QStringLiteral("qrgProduto"), produto, qrbRodapeProduto);
    for (TQRBand* banda : {qrgProduto->Header, qrbContinuacao}) {
        banda->Height = 18;
        banda->AddDBText(qryDados, QStringLiteral("ACODPRODUTO"), 0, 2, 90)->Font = FonteRelatorio(11, true);
        banda->AddDBText(qryDados, QStringLiteral("ADESCRICAO"), 94, 2, 400)->Font = FonteRelatorio(11, true);
    }
    RepetirGrupoNasPaginas(*this, *qrbDetail, *qrbContinuacao, produto);

    const TColunaRelatorio colunas[] = {{"OP/NF. No.", "DOCUMENTO", 0, 80},
                                        {"NOME FORNECEDOR", "ANOMECLIENTE", 84, 200},
                                        {"PR. UNIT.", "NPRECO", 288, 80, "###,##0.00", true},
                                        {"DATA ", "DENTSAID", 372, 76, "dd/mm/yyyy"},
                                        {"LIQUIDO", "NVALORLIQUIDO", 452, 90, "###,##0.00", true},
                                        {"QTDE", "NQTDE", 546, 80, "###,##0.00", true},
                                        {"UND", "AUNIDADE", 630, 40}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 20, *qrbDetail, 10, colunas);
    qrbDetail->AfterPrint = [this, repetir = qrbDetail->AfterPrint](TQRBand& Banda, bool Impressa) {
        if (repetir) repetir(Banda, Impressa);
        if (Impressa) AcumularLinha();
    };

    auto total = [](TQRBand* Banda, const char* Rotulo, qreal Top, qreal Left, std::function<QString()> Texto) {
        Banda->AddLabel(QString::fromUtf8(Rotulo), Left, Top, 110)->Font = FonteRelatorio(10, true);
        TQRLabel* valor = Banda->AddLabel(QString(), Left + 110, Top, 100);
        valor->Font = FonteRelatorio(10, true);
        valor->Alignment = Qt::AlignRight;
        valor->OnPrint = [Texto](TQRCustomLabel&, QString& V) { V = Texto(); };
    };
    total(qrbRodapeProduto, "QTDE TOTAL:", 3, 0, [this] { return FormatFloat(QStringLiteral("#,##0.00"), FQtde); });
    total(qrbRodapeProduto, "TOTAL:", 3, 330, [this] { return TextoValor(FBruto); });
    total(qrbRodapeProduto, "LÍQUIDO:", 20, 330, [this] { return TextoValor(FBruto - FDevolvido - FCancelado); });
    total(qrbSummary, "TOTAL GERAL:", 4, 330, [this] { return TextoValor(FGeral); });
    // A product's totals start again with the next product.
    qrbRodapeProduto->AfterPrint = [this](TQRBand&, bool) {
        FBruto = FDevolvido = FCancelado = Currency();
        FQtde = 0;
    };
}

void TqrEntradasPeriodoProduto::AcumularLinha() {
    const Currency liquido = qryDados.FieldByName(QStringLiteral("NVALORLIQUIDO")).AsCurrency();
    const QString status = qryDados.FieldByName(QStringLiteral("ASTATUS")).AsString().trimmed();
    FBruto = FBruto + liquido;
    FQtde += qryDados.FieldByName(QStringLiteral("NQTDE")).AsFloat();
    if (status == QLatin1String("D"))
        FDevolvido = FDevolvido + liquido;
    else if (status == QLatin1String("C"))
        FCancelado = FCancelado + liquido;
    else
        FGeral = FGeral + liquido;
}

void TqrEntradasPeriodoProduto::qrGenericoBeforePrint(bool& PrintReport) {
    FBruto = FDevolvido = FCancelado = FGeral = Currency();
    FQtde = 0;
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "i.acodproduto, p.adescricao, p.aunidade, n.documento, n.anomecliente, n.dentsaid, n.astatus, i.npreco, "
        "i.nvalordesc, i.nqtde, i.nvalorliquido");
    qryDados.Tabelas = QStringLiteral(
        "notas n inner join notas_items i on (i.nota_id = n.id) inner join produtos p on (i.acodproduto = "
        "p.acodproduto) inner join tipos_nota t on (n.tipo_nota_id = t.id)");
    // The company's own notes: the header names one company.
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("n.dentsaid between :dt_ini and :dt_fin"));
    qryDados.Condicoes.Add(QStringLiteral("t.atipo = '02' or t.atipo = '06' or t.atipo = '07'"));
    qryDados.Condicoes.Add(QStringLiteral("n.acodempresa = :acodempresa and p.acodempresa = n.acodempresa"));
    qryDados.Ordem = QStringLiteral("i.acodproduto, n.dentsaid, n.id");
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qrlPeriodo->Caption = QStringLiteral("Período de %1 a %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataIni),
                                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFin));
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}
