#include "repContasAReceberVencto.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

namespace repContasAReceberVencto_impl {

const QString MascaraVencto = QStringLiteral("##,###,##0.00");

const TqrContasAReceberVencto::TTextosVencto TextosReceber = {
    "CONTAS A RECEBER POR DATA VENCTO",
    {"Nº Documento", "", "Tipo Doc.", "Cliente", "Ban", "Conta", "Ag.", "CHEQUE", "ST", "Observação", "Valor Nominal",
     "Valor Pago"},
    "Vencimento",
    "Total:",
    "Total Geral:",
    "ANOME",
};

}  // namespace repContasAReceberVencto_impl

using namespace repContasAReceberVencto_impl;

TqrContasAReceberVencto::TqrContasAReceberVencto() : TqrContasAReceberVencto(TextosReceber) {}

TqrContasAReceberVencto::TqrContasAReceberVencto(const TTextosVencto& Textos) {
    SetTitulo(QString::fromUtf8(Textos.Titulo));
    Page.PaperSize = qrpLetter;
    Page.Orientation = poLandscape;
    AjustarLargura();
    CriarComponentes(Textos);
}

void TqrContasAReceberVencto::CriarComponentes(const TTextosVencto& Textos) {
    const QFont fonte = FonteRelatorio(10);
    const QFont negrito = FonteRelatorio(10, true);
    const struct {
        const char* Campo;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {
        {"DOCUMENTO", 0, 96, false},    {"DESDOBRAMENTO", 98, 24, false}, {"TIPO_DOC", 124, 80, false},
        {Textos.CampoNome, 206, 190, false}, {"BANCO", 398, 32, false},   {"CONTA_NO", 432, 70, false},
        {"AGENCIA", 504, 44, false},    {"CHEQUE_NO", 550, 60, false},    {"STATUS", 612, 20, false},
        {"OBSERVACAO", 634, 150, false}, {"VALOR_NOMINAL", 786, 100, true}, {"VALOR_PAGO", 888, 100, true},
    };
    auto* cabecalho = AddBand(rbColumnHeader, 34, QStringLiteral("qrbColumnHeader"));
    cabecalho->AddLabel(QString::fromUtf8(Textos.Vencimento), 0, 1, 120)->Font = negrito;
    auto* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    for (int i = 0; i < 12; ++i) {
        const auto& c = colunas[i];
        TQRLabel* titulo = cabecalho->AddLabel(QString::fromUtf8(Textos.Colunas[i]), c.Left, 17, c.Width);
        titulo->Font = negrito;
        TQRDBText* texto = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 0, c.Width);
        texto->Font = fonte;
        if (c.Direita) {
            titulo->Alignment = Qt::AlignRight;
            texto->Alignment = Qt::AlignRight;
            texto->Mask = MascaraVencto;
        }
        if (QLatin1String(c.Campo) == QLatin1String("TIPO_DOC"))
            texto->OnPrint = [](TQRCustomLabel&, QString& Valor) { Valor = NomeTipoDocumento(Valor.trimmed()); };
    }

    auto* rodape = AddBand(rbGroupFooter, 18, QStringLiteral("qrbTotalVencto"));
    TQRGroup* grupo = AddGroup(
        QStringLiteral("QRGroup1"),
        [this] { return QVariant(qryDados.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime().Value()); }, rodape);
    grupo->Header->Height = 16;
    TQRDBText* vencto = grupo->Header->AddDBText(qryDados, QStringLiteral("DATA_VENCTO"), 0, 1, 120);
    vencto->Font = negrito;
    vencto->Mask = QStringLiteral("dd/mm/yyyy");
    auto total = [&](TQRBand* Banda, const char* Campo, qreal Left) {
        TQRExpr* e = Banda->AddExpr(TQRAggregate::Sum(qryDados, QLatin1String(Campo)), Left, 2, 100);
        e->Font = negrito;
        e->Alignment = Qt::AlignRight;
        e->Mask = MascaraVencto;
        return e;
    };
    rodape->AddLabel(QString::fromUtf8(Textos.Total), 700, 2, 80)->Font = negrito;
    total(rodape, "VALOR_NOMINAL", 786)->ResetAfterPrint = true;
    total(rodape, "VALOR_PAGO", 888)->ResetAfterPrint = true;
    auto* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QString::fromUtf8(Textos.TotalGeral), 660, 2, 120)->Font = negrito;
    total(sumario, "VALOR_NOMINAL", 786);
    total(sumario, "VALOR_PAGO", 888);
}

void TqrContasAReceberVencto::MontarConsulta(const QVariant& Inicio, const QVariant& Fim,
                                             const TCriteriosTitulos& Criterios, const QString& Ordem) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    // Always by due date first: the groups are the due dates.
    const QString ordem = OrdemDosAliases(Ordem, {QStringLiteral("cr"), QStringLiteral("c"), QStringLiteral("ct")});
    qryDados.SQL().SetText(QStringLiteral("select cr.*, c.anome, ct.adescricao as categ_desc, c.acodcliente\r\n"
                                          "from contasreceber cr \r\n"
                                          "inner join cliente c on (cr.cliente_id = c.acodcliente)\r\n"
                                          "left join categoria ct on (ct.acodcategoria = cr.categoria_id)\r\n"
                                          "where ") +
                           Criterios.Onde() + QStringLiteral("\r\norder by cr.data_vencto") +
                           (ordem.isEmpty() ? QString() : QStringLiteral(", ") + ordem));
    Criterios.Atribuir(qryDados);
}

void TqrContasAReceberVencto::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                       const QString& Ordem) {
    auto rel = std::make_unique<TqrContasAReceberVencto>();
    rel->MontarConsulta(Inicio, Fim, Criterios, Ordem);
    Visualizar(*rel);
}
