#include "repContasAReceber.h"

#include "repContasReceberDetalhado.h"

#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

namespace repContasAReceber_impl {

const QString MascaraContas = QStringLiteral("###,###,##0.00");
const QString SelecaoTitulos = QStringLiteral("select cr.*, c.anome nome\r\nfrom contasreceber cr\r\n"
                                              "left join cliente c on (cr.cliente_id = c.acodcliente)\r\nwhere ");

struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    bool Direita;
};

// The column titles and the row's stored columns; money and dates masked.
void CriarColunas(TqrGenHeader& Rel, TQRBand& Cabecalho, TQRBand& Detalhe, std::initializer_list<TColuna> Colunas) {
    for (const TColuna& c : Colunas) {
        TQRLabel* titulo = Cabecalho.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 1, c.Width);
        titulo->Font = FonteRelatorio(10, true);
        if (c.Direita) titulo->Alignment = Qt::AlignRight;
        if (!*c.Campo) continue;
        TQRDBText* t = Detalhe.AddDBText(Rel.qryDados, QLatin1String(c.Campo), c.Left, 0, c.Width);
        t->Font = FonteRelatorio(10);
        if (QLatin1String(c.Campo).startsWith(QLatin1String("DATA_"))) t->Mask = QStringLiteral("dd/mm/yyyy");
        if (c.Direita) {
            t->Alignment = Qt::AlignRight;
            t->Mask = MascaraContas;
        }
    }
}

TQRLabel* Valor(TQRBand& Banda, qreal Left, qreal Top, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(QString(), Left, Top, 100);
    l->Font = FonteRelatorio(10, Negrito);
    l->Alignment = Qt::AlignRight;
    return l;
}

}  // namespace repContasAReceber_impl

using namespace repContasAReceber_impl;

TqrContasAReceber::TqrContasAReceber() {
    SetTitulo(QStringLiteral("CONTAS A RECEBER"));
    CriarComponentes();
}

void TqrContasAReceber::CriarComponentes() {
    auto* cabecalho = AddBand(rbColumnHeader, 17, QStringLiteral("qrbColumnHeader"));
    auto* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    CriarColunas(*this, *cabecalho, *detalhe,
                 {{"Documento", "DOCUMENTO", 0, 100, false},
                  {"Parc", "DESDOBRAMENTO", 102, 30, false},
                  {"Cliente", "NOME", 134, 220, false},
                  {"Emissão", "DATA_EMISSAO", 356, 74, false},
                  {"Vencto", "DATA_VENCTO", 432, 74, false},
                  {"Vr Nominal", "VALOR_NOMINAL", 508, 90, true},
                  {"Vr Em Aberto", "", 600, 100, true}});
    TQRLabel* aberto = Valor(*detalhe, 600, 0);
    detalhe->BeforePrint = [this, aberto](TQRBand&, bool&) {
        FAberto = TqrContasReceberDetalhado::ValoresDoRegistro(qryDados).EmAberto;
        FTotal = FTotal + FAberto;
        aberto->Caption = FormatCurr(MascaraContas, FAberto);
    };
    auto* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL:"), 508, 3, 80)->Font = FonteRelatorio(10, true);
    qrlTotal = Valor(*sumario, 600, 3, true);
    sumario->BeforePrint = [this](TQRBand&, bool&) { qrlTotal->Caption = FormatCurr(MascaraContas, FTotal); };
}

void TqrContasAReceber::MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                       const QString& Ordem) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    QString sql = SelecaoTitulos +
                  Criterios.Onde(Criterios.Condicoes.isEmpty() ? QString() : QStringLiteral("cr.status = 'A'"));
    const QString ordem = OrdemDosAliases(Ordem, {QStringLiteral("cr"), QStringLiteral("c")});
    if (!ordem.isEmpty()) sql += QStringLiteral("\r\norder by ") + ordem;
    qryDados.SQL().SetText(sql);
    Criterios.Atribuir(qryDados);
}

void TqrContasAReceber::qrGenericoBeforePrint(bool& PrintReport) {
    FTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrContasAReceber::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                 const QString& Ordem) {
    auto rel = std::make_unique<TqrContasAReceber>();
    rel->MontarConsulta(Inicio, Fim, Criterios, Ordem);
    Visualizar(*rel);
}

TqrTitulosPorCliente::TqrTitulosPorCliente() {
    SetTitulo(QStringLiteral("LISTAGEM DE TITULOS POR CLIENTE"));
    CriarComponentes();
}

void TqrTitulosPorCliente::CriarComponentes() {
    auto* cabecalho = AddBand(rbColumnHeader, 17, QStringLiteral("qrbColumnHeader"));
    auto* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    CriarColunas(*this, *cabecalho, *detalhe,
                 {{"Documento", "DOCUMENTO", 20, 100, false},
                  {"Parc", "DESDOBRAMENTO", 122, 30, false},
                  {"Emissão", "DATA_EMISSAO", 154, 74, false},
                  {"Vencto", "DATA_VENCTO", 230, 74, false},
                  {"Pagto", "DATA_PGTO", 306, 74, false},
                  {"St", "STATUS", 382, 20, false},
                  {"Vr Nominal", "VALOR_NOMINAL", 404, 90, true},
                  {"Vr Pago", "VALOR_PAGO", 496, 90, true},
                  {"Vr Em Aberto", "", 588, 100, true}});
    TQRLabel* aberto = Valor(*detalhe, 588, 0);
    detalhe->BeforePrint = [this, aberto](TQRBand&, bool&) {
        FAberto = TqrContasReceberDetalhado::ValoresDoRegistro(qryDados).EmAberto;
        FSubTotal = FSubTotal + FAberto;
        FTotal = FTotal + FAberto;
        aberto->Caption = FormatCurr(MascaraContas, FAberto);
    };
    auto* rodape = AddBand(rbGroupFooter, 18, QStringLiteral("qrbSubTotal"));
    TQRGroup* grupo = AddGroup(
        QStringLiteral("qrgCliente"), [this] { return qryDados.FieldByName(QStringLiteral("CLIENTE_ID")).Value(); },
        rodape);
    grupo->Header->Height = 16;
    TQRExpr* cliente = grupo->Header->AddExpr(TQRExpression([this] {
                                                  return QVariant(QStringLiteral("%1 - %2")
                                                                      .arg(qryDados.FieldByName(QStringLiteral("CLIENTE_ID"))
                                                                               .AsInteger(),
                                                                           6, 10, QLatin1Char('0'))
                                                                      .arg(qryDados.FieldByName(QStringLiteral("NOME")).AsString()));
                                              }),
                                              0, 1, 500);
    cliente->Font = FonteRelatorio(10, true);
    rodape->AddLabel(QStringLiteral("Sub-Total:"), 480, 2, 100)->Font = FonteRelatorio(10, true);
    qrlSubTotal = Valor(*rodape, 588, 2, true);
    rodape->BeforePrint = [this](TQRBand&, bool&) { qrlSubTotal->Caption = FormatCurr(MascaraContas, FSubTotal); };
    rodape->AfterPrint = [this](TQRBand&, bool) { FSubTotal = Currency(); };
    auto* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL:"), 480, 3, 80)->Font = FonteRelatorio(10, true);
    qrlTotal = Valor(*sumario, 588, 3, true);
    sumario->BeforePrint = [this](TQRBand&, bool&) { qrlTotal->Caption = FormatCurr(MascaraContas, FTotal); };
}

void TqrTitulosPorCliente::MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    qryDados.SQL().SetText(SelecaoTitulos + Criterios.Onde() +
                           QStringLiteral("\r\norder by c.anome, cr.cliente_id, cr.data_vencto, cr.documento"));
    Criterios.Atribuir(qryDados);
}

void TqrTitulosPorCliente::qrGenericoBeforePrint(bool& PrintReport) {
    FSubTotal = FTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrTitulosPorCliente::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios) {
    auto rel = std::make_unique<TqrTitulosPorCliente>();
    rel->MontarConsulta(Inicio, Fim, Criterios);
    Visualizar(*rel);
}
