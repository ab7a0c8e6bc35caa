#include "repFluxoCaixa.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

namespace repFluxoCaixa_impl {

const double Limiar = 0.0001;

}  // namespace repFluxoCaixa_impl

using namespace repFluxoCaixa_impl;

TqrFluxoCaixa::TqrFluxoCaixa(TTipoFluxoCaixa Tipo, Currency SaldoInicial, TDateTime DataIni, TDateTime DataFin)
    : FTipo(Tipo), FSaldo(SaldoInicial), FSaldoInicial(SaldoInicial), FDataIni(DataIni), FDataFin(DataFin) {
    SetTitulo(Tipo == TTipoFluxoCaixa::Analitico ? QString::fromUtf8("FLUXO DE CAIXA ANALÍTICO")
                                                   : QString::fromUtf8("FLUXO DE CAIXA SINTÉTICO"));
    DataSet = &qryDados;
    if (Tipo == TTipoFluxoCaixa::Analitico)
        MontarAnalitico();
    else
        MontarSintetico();
}

void TqrFluxoCaixa::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(TFluxoCaixa::SQL(FTipo));
    const QVariantMap p = TFluxoCaixa::Parametros(FDataIni, FDataFin);
    for (auto it = p.cbegin(); it != p.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(*it);
    FSaldo = FSaldoInicial;
    FEntDia = FSaiDia = FEntTotal = FSaiTotal = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

Currency TqrFluxoCaixa::Valor(const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsCurrency(); }

QString TqrFluxoCaixa::Dinheiro(Currency Valor) {
    return Valor.ToDouble() > Limiar ? FormatCurr(QStringLiteral("###,##0.00"), Valor) : QString();
}

namespace repFluxoCaixa_impl {

struct TColuna {
    const char* Titulo;
    qreal Esquerda, Largura;
    Qt::Alignment Alinhamento;
};

// The header band of every page: the initial balance on the first only,
// the period, the column titles.
TQRBand* Cabecalho(TQuickRep& R, const std::vector<TColuna>& Colunas, TQRLabel*& SaldoInicial, TQRLabel*& Periodo) {
    const qreal largura = R.Page.WidthPx();
    TQRBand* b = R.AddBand(rbColumnHeader, 50, QStringLiteral("qrbColumnHeader"));
    SaldoInicial = b->AddLabel(QString(), 0, 2, largura / 2);
    SaldoInicial->Font = FonteRelatorio(11, true);
    Periodo = b->AddLabel(QString(), largura / 2, 2, largura / 2);
    Periodo->Alignment = Qt::AlignRight;
    Periodo->Font = FonteRelatorio(11);
    for (const TColuna& c : Colunas) {
        TQRLabel* t = b->AddLabel(QString::fromUtf8(c.Titulo), c.Esquerda * largura, 28, c.Largura * largura - 4);
        t->Font = FonteRelatorio(11, true);
        t->Alignment = c.Alinhamento;
    }
    return b;
}

TQRLabel* Celula(TQRBand* Banda, qreal Esquerda, qreal Largura, Qt::Alignment Alinhamento, bool Negrito = false) {
    const qreal largura = Banda->Report().Page.WidthPx();
    TQRLabel* l = Banda->AddLabel(QString(), Esquerda * largura, 1, Largura * largura - 4);
    l->Font = FonteRelatorio(11, Negrito);
    l->Alignment = Alinhamento;
    return l;
}

}  // namespace repFluxoCaixa_impl

void TqrFluxoCaixa::LigarCabecalho(TQRBand* Cabecalho) {
    Cabecalho->BeforePrint = [this](TQRBand&, bool&) {
        qrlSaldoInicial->Caption = PageNumber() == 1 ? QStringLiteral("Saldo Inicial: ") +
                                                           FormatCurr(QStringLiteral("###,###,##0.00"), FSaldoInicial)
                                                     : QString();
        qrlPeriodo->Caption = TextoPeriodo(QVariant(ToQDateTime(FDataIni)), QVariant(ToQDateTime(FDataFin)));
    };
}

void TqrFluxoCaixa::MontarAnalitico() {
    const Qt::Alignment d = Qt::AlignRight, e = Qt::AlignLeft;
    TQRBand* cab = Cabecalho(*this,
                             {{"Data", 0, 0.12, e},
                              {"Documento", 0.12, 0.16, e},
                              {"Cliente/Fornecedor", 0.28, 0.36, e},
                              {"Entradas (+)", 0.64, 0.12, d},
                              {"Saídas (-)", 0.76, 0.12, d}},
                             qrlSaldoInicial, qrlPeriodo);
    LigarCabecalho(cab);
    TQRBand* grupo = AddBand(rbGroupHeader, 18, QStringLiteral("qrbDia"));
    TQRLabel* dia = Celula(grupo, 0, 0.2, Qt::AlignLeft, true);
    grupo->BeforePrint = [this, dia](TQRBand&, bool&) {
        dia->Caption = FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime());
        FEntDia = FSaiDia = Currency();
    };
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TQRLabel* doc = Celula(detalhe, 0.12, 0.16, Qt::AlignLeft);
    TQRLabel* nome = Celula(detalhe, 0.28, 0.36, Qt::AlignLeft);
    TQRLabel* ent = Celula(detalhe, 0.64, 0.12, Qt::AlignRight);
    TQRLabel* sai = Celula(detalhe, 0.76, 0.12, Qt::AlignRight);
    detalhe->BeforePrint = [=, this](TQRBand&, bool&) {
        const Currency e = Valor("VALOR_ENT"), s = Valor("VALOR_SAI");
        FSaldo = TFluxoCaixa::Saldo(FSaldo, e, s);
        FEntDia += e;
        FSaiDia += s;
        FEntTotal += e;
        FSaiTotal += s;
        doc->Caption = qryDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        nome->Caption = qryDados.FieldByName(QStringLiteral("NOME")).AsString();
        ent->Caption = Dinheiro(e);
        sai->Caption = Dinheiro(s);
    };
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeDia"));
    TQRLabel* entDia = Celula(rodape, 0.64, 0.12, Qt::AlignRight, true);
    TQRLabel* saiDia = Celula(rodape, 0.76, 0.12, Qt::AlignRight, true);
    TQRLabel* qrlSaldo = Celula(rodape, 0.88, 0.12, Qt::AlignRight, true);
    rodape->BeforePrint = [=, this](TQRBand&, bool&) {
        entDia->Caption = FormatCurr(QStringLiteral("##,##0.00"), FEntDia);
        saiDia->Caption = FormatCurr(QStringLiteral("##,##0.00"), FSaiDia);
        qrlSaldo->Caption = QStringLiteral("= ") + FormatCurr(QStringLiteral("###,###,##0.00"), FSaldo);
        qrlSaldo->Color = Cor(FSaldo);
    };
    AddGroup(QStringLiteral("qrgDia"), [this] { return qryDados.FieldByName(QStringLiteral("DATA")).Value(); }, rodape)
        ->Header = grupo;
    TQRBand* resumo = AddBand(rbSummary, 22, QStringLiteral("qrbResumo"));
    Celula(resumo, 0.64, 0.12, Qt::AlignRight, true)->Caption = QStringLiteral("Total:");
    TQRLabel* qrlTotal = Celula(resumo, 0.76, 0.24, Qt::AlignRight, true);
    resumo->BeforePrint = [=, this](TQRBand&, bool&) {
        qrlTotal->Caption = FormatCurr(QStringLiteral("###,###,##0.00"), FSaldo);
        qrlTotal->Color = Cor(FSaldoInicial);
    };
}

void TqrFluxoCaixa::MontarSintetico() {
    const Qt::Alignment d = Qt::AlignRight;
    TQRBand* cab = Cabecalho(*this,
                             {{"DATA", 0, 0.16, Qt::AlignLeft},
                              {"ENTRADAS (+)", 0.16, 0.2, d},
                              {"SAIDAS (-)", 0.36, 0.2, d},
                              {"SALDO", 0.56, 0.24, d}},
                             qrlSaldoInicial, qrlPeriodo);
    LigarCabecalho(cab);
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TQRLabel* data = Celula(detalhe, 0, 0.16, Qt::AlignLeft);
    TQRLabel* ent = Celula(detalhe, 0.16, 0.2, d);
    TQRLabel* sai = Celula(detalhe, 0.36, 0.2, d);
    TQRLabel* saldo = Celula(detalhe, 0.56, 0.24, d);
    detalhe->BeforePrint = [=, this](TQRBand&, bool&) {
        const Currency e = Valor("VALOR_ENT"), s = Valor("VALOR_SAI");
        FSaldo = TFluxoCaixa::Saldo(FSaldo, e, s);
        FEntTotal += e;
        FSaiTotal += s;
        data->Caption = FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime());
        ent->Caption = Dinheiro(e);
        sai->Caption = Dinheiro(s);
        saldo->Caption = FormatCurr(QStringLiteral("###,###,##0.00"), FSaldo);
        saldo->Color = Cor(FSaldoInicial);
    };
    TQRBand* resumo = AddBand(rbSummary, 22, QStringLiteral("qrbResumo"));
    Celula(resumo, 0, 0.16, Qt::AlignLeft, true)->Caption = QStringLiteral("TOTAIS:");
    TQRLabel* ent2 = Celula(resumo, 0.16, 0.2, d, true);
    TQRLabel* sai2 = Celula(resumo, 0.36, 0.2, d, true);
    TQRLabel* saldo2 = Celula(resumo, 0.56, 0.24, d, true);
    resumo->BeforePrint = [=, this](TQRBand&, bool&) {
        ent2->Caption = FormatCurr(QStringLiteral("###,##0.00"), FEntTotal);
        sai2->Caption = FormatCurr(QStringLiteral("###,##0.00"), FSaiTotal);
        saldo2->Caption = FormatCurr(QStringLiteral("###,###,##0.00"), FSaldo);
    };
}

void TqrFluxoCaixa::Mostrar(const QString& Pdf) {
    if (!Pdf.isEmpty()) {
        ExportToPdf(Pdf);
        return;
    }
    ExibirRelatorio(*this);
}

void TqrFluxoCxAnalitico::Executar(Currency SaldoInicial, TDateTime DataFin, TDateTime DataIni) {
    TqrFluxoCxAnalitico r(SaldoInicial, DataIni, DataFin);
    r.Mostrar();
}

void TqrFluxoCxSintetico::Executar(Currency SaldoInicial, TDateTime DataFin, TDateTime DataIni) {
    TqrFluxoCxSintetico r(SaldoInicial, DataIni, DataFin);
    r.Mostrar();
}
