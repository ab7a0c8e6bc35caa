#include "repLivroRazao.h"

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uLivroRazao.h>
#include <uUtilidadesImpressao.h>

namespace repLivroRazao_impl {

QString Valor(Currency V) { return FormatCurr(QStringLiteral(",0.00"), V); }

}  // namespace repLivroRazao_impl

using namespace repLivroRazao_impl;

TqrLivroRazao::TqrLivroRazao() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("LIVRO RAZÃO"));
    DataSet = &qryDados;
    const qreal l = Page.WidthPx();
    qrlPeriodo->Width = l;
    qrbColumnHeader->Height = 19;
    const struct {
        const char* Titulo;
        const char* Campo;  // nullptr: the running balance
        qreal Esquerda, Largura;
        bool Valor;
    } colunas[] = {{"Data", "DT_OCORRENCIA", 0, 0.08, false},
                   {"Contra Partida", "CONTRA_PARTIDA", 0.08, 0.11, false},
                   {"Nome Contra Partida", "NOME_CONTRA_PARTIDA", 0.19, 0.22, false},
                   {"Descrição", "DESCRICAO", 0.41, 0.27, false},
                   {"Débito", "VR_DEBITO", 0.68, 0.1, true},
                   {"Crédito", "VR_CREDITO", 0.78, 0.1, true},
                   {"Saldo", nullptr, 0.88, 0.12, true}};
    for (const auto& c : colunas) {
        const qreal esquerda = c.Esquerda * l, largura = c.Largura * l - 4;
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), esquerda, 2, largura);
        t->Font = FonteRelatorio(10, true);
        TQRCustomLabel* v = c.Campo ? static_cast<TQRCustomLabel*>(qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo),
                                                                                        esquerda, 1, largura))
                                    : qrbDetail->AddExpr(TQRExpression([this] { return QVariant(Valor(FSaldo)); }),
                                                         esquerda, 1, largura);
        v->Font = FonteRelatorio(10);
        if (c.Valor) {
            t->Alignment = v->Alignment = Qt::AlignRight;
            if (c.Campo) v->Mask = QStringLiteral(",0.00");
        }
        if (QLatin1String(c.Campo ? c.Campo : "") == QLatin1String("DT_OCORRENCIA")) v->Mask = QStringLiteral("dd/mm/yyyy");
    }
    SetZebrado(true);

    // Per account: its code and name and the balance before the period; the
    // totals after its lines.
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeConta"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgConta"),
                               [this] { return qryDados.FieldByName(QStringLiteral("CODIGO")).AsVariant(); }, rodape);
    TQRBand* cabecalho = grupo->Header;
    cabecalho->Height = 20;
    cabecalho->Color = QColor(235, 235, 235);
    qrlConta = cabecalho->AddLabel(QString(), 0, 2, 0.6 * l);
    qrlConta->Font = FonteRelatorio(10, true);
    qrlSaldoAnterior = cabecalho->AddLabel(QString(), 0.6 * l, 2, 0.4 * l);
    qrlSaldoAnterior->Font = FonteRelatorio(10, true);
    qrlSaldoAnterior->Alignment = Qt::AlignRight;
    cabecalho->BeforePrint = [this](TQRBand&, bool&) {
        FSaldo = TLivroRazao::SaldoAnterior(qryDados.FieldByName(QStringLiteral("CONTA_ID")).AsInteger(), FDataIni);
        FDebitos = FCreditos = Currency();
        qrlConta->Caption = qryDados.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed() + QStringLiteral(" - ") +
                            qryDados.FieldByName(QStringLiteral("NOME")).AsString();
        qrlSaldoAnterior->Caption = QStringLiteral("Saldo Anterior: ") + Valor(FSaldo);
    };
    rodape->AddShape(qrsHorLine, 0.68 * l, 1, 0.32 * l, 1);
    TQRLabel* totais = rodape->AddLabel(QStringLiteral("Totais:"), 0.41 * l, 3, 0.27 * l - 4);
    totais->Font = FonteRelatorio(10, true);
    totais->Alignment = Qt::AlignRight;
    const struct {
        qreal Esquerda;
        Currency TqrLivroRazao::*Campo;
    } somas[] = {{0.68, &TqrLivroRazao::FDebitos}, {0.78, &TqrLivroRazao::FCreditos}, {0.88, &TqrLivroRazao::FSaldo}};
    for (const auto& s : somas) {
        const auto campo = s.Campo;
        TQRExpr* e = rodape->AddExpr(TQRExpression([this, campo] { return QVariant(Valor(this->*campo)); }),
                                     s.Esquerda * l, 3, (s.Esquerda == 0.88 ? 0.12 : 0.1) * l - 4);
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
    }
}

void TqrLivroRazao::Definir(TDateTime DataIni, TDateTime DataFim, int ContaID) {
    FDataIni = DataIni;
    FDataFim = DataFim;
    FContaID = ContaID;
    DataInicial = QVariant::fromValue(DataIni);
    DataFinal = QVariant::fromValue(DataFim);
}

void TqrLivroRazao::Executar(IPeriodoPtr Periodo, int ContaID) {
    TqrLivroRazao r;
    r.Definir(VarToDateTime(Periodo->GetDataInicial()), VarToDateTime(Periodo->GetDataFinal()), ContaID);
    ExibirRelatorio(r);
}

void TqrLivroRazao::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(TLivroRazao::SQL(FContaID));
    TLivroRazao::AtribuirParametros(qryDados.Params(), FDataIni, FDataFim, FContaID);
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrLivroRazao::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagemPeriodo::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    const Currency debito = qryDados.FieldByName(QStringLiteral("VR_DEBITO")).AsCurrency();
    const Currency credito = qryDados.FieldByName(QStringLiteral("VR_CREDITO")).AsCurrency();
    FSaldo = TLivroRazao::Acumular(FSaldo, qryDados.FieldByName(QStringLiteral("TIPO")).AsString(), debito, credito);
    FDebitos += debito;
    FCreditos += credito;
}
