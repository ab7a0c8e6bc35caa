#include "repMovimCxAnalit.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uFechamentoCaixa.h>
#include <uUtilidadesImpressao.h>

namespace repMovimCxAnalit_impl {

QString Dinheiro(Currency Valor) {
    return qAbs(Valor.ToDouble()) < 1e-5 ? QStringLiteral("-") : FormatCurr(QStringLiteral("##,##0.00"), Valor);
}

// A document number in six digits, "-" when there is none.
QString Numero(const QString& Valor) {
    if (Valor.trimmed().isEmpty()) return QStringLiteral("-");
    return (QStringLiteral("000000") + Valor.trimmed()).right(6);
}

}  // namespace repMovimCxAnalit_impl

using namespace repMovimCxAnalit_impl;

TqrMovimCxAnalit::TqrMovimCxAnalit() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QString::fromUtf8("MOVIMENTAÇÃO DO CAIXA (ANALÍTICO)"));
    DataSet = &qryDados;
    TQRBand* cab = AddBand(rbColumnHeader, 50, QStringLiteral("qrbColumnHeader"));
    qrlPeriodo = cab->AddLabel(QString(), 0, 1, 300);
    qrlCaixa = cab->AddLabel(QString(), 0, 17, 300);
    for (TQRLabel* l : {qrlPeriodo, qrlCaixa}) l->Font = FonteRelatorio(11, true);
    qrbDetail = AddBand(rbDetail, 14, QStringLiteral("qrbDetail"));
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Largura;
        int Tipo;  // 0 text, 1 money, 2 number, 3 date and time
    };
    const TColuna colunas[] = {{"Data/Hora", "HORA", 112, 3},           {"Descrição", "DESCRICAO", 210, 0},
                               {"Entradas", "VR_ENT", 66, 1},           {"Saídas", "VR_SAI", 66, 1},
                               {"Cupom", "NUM_CUPOM", 56, 0},           {"Pedido", "NUM_PEDIDO", 100, 0},
                               {"ADI", "NUM_ADIANTAMENTO", 42, 2},      {"REC", "NUM_RECBTO", 42, 2},
                               {"PGT", "NUM_PGTO", 42, 2},              {"DSP", "NUM_DESPESA", 42, 2},
                               {"RES", "NUM_RESSARCIMENTO", 42, 2},     {"ENT", "NUM_ENTREGA", 42, 2},
                               {"Usuário", "NOME_USUARIO", 100, 0}};
    qreal esquerda = 0;
    for (const TColuna& c : colunas) {
        TQRLabel* t = cab->AddLabel(QString::fromUtf8(c.Titulo), esquerda, 34, c.Largura);
        t->Font = FonteRelatorio(9, true);
        TQRLabel* v = qrbDetail->AddLabel(QString(), esquerda, 0, c.Largura);
        v->Font = FonteRelatorio(9);
        if (c.Tipo == 1) t->Alignment = v->Alignment = Qt::AlignRight;
        v->OnPrint = [this, c](TQRCustomLabel&, QString& V) {
            const TField& f = qryDados.FieldByName(QLatin1String(c.Campo));
            switch (c.Tipo) {
            case 1: V = Dinheiro(f.AsCurrency()); break;
            case 2: V = Numero(f.AsString()); break;
            case 3: V = f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), f.AsDateTime()); break;
            default: V = f.AsString();
            }
        };
        // Money right-aligned against the next column's left-aligned text needs air.
        esquerda += c.Largura + (c.Tipo == 1 ? 14 : 4);
    }
    qrbDetail->BeforePrint = [this](TQRBand&, bool&) {
        const Currency ent = qryDados.FieldByName(QStringLiteral("VR_ENT")).AsCurrency();
        const Currency sai = qryDados.FieldByName(QStringLiteral("VR_SAI")).AsCurrency();
        FEntradas += ent;
        FSaidas += sai;
        FSaldo += ent - sai;
    };
    TQRBand* sumario = AddBand(rbSummary, 36, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("Total:"), 230, 2, 80)->Font = FonteRelatorio(9, true);
    sumario->AddLabel(QStringLiteral("Saldo:"), 230, 18, 80)->Font = FonteRelatorio(9, true);
    const std::pair<qreal, Currency*> totais[] = {{330, &FEntradas}, {410, &FSaidas}};
    for (const auto& [esq, soma] : totais) {
        TQRLabel* l = sumario->AddLabel(QString(), esq, 2, 66);
        l->Font = FonteRelatorio(9, true);
        l->Alignment = Qt::AlignRight;
        l->OnPrint = [soma = soma](TQRCustomLabel&, QString& V) { V = FormatCurr(QStringLiteral("##,##0.00"), *soma); };
    }
    TQRLabel* saldo = sumario->AddLabel(QString(), 330, 18, 146);
    saldo->Font = FonteRelatorio(9, true);
    saldo->Alignment = Qt::AlignRight;
    saldo->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FormatCurr(QStringLiteral("##,###,##0.00"), FSaldo); };
}

TqrMovimCxAnalit::~TqrMovimCxAnalit() { qrbDetail->BeforePrint = nullptr; }

void TqrMovimCxAnalit::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(TFechamentoCaixa::SqlMovimentoAnalitico());
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryDados.ParamByName(QStringLiteral("caixa_id")).SetAsInteger(Caixa);
    qryDados.ParamByName(QStringLiteral("sessao_id")).SetAsInteger(Sessao);
    qrlPeriodo->Caption = QString::fromUtf8("Nº Sessão: ") + FormatFloat(QStringLiteral("000000"), Sessao);
    qrlCaixa->Caption = QString::fromUtf8("Nº PDV   : ") + FormatFloat(QStringLiteral("000"), Caixa);
    FSaldo = FEntradas = FSaidas = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrMovimCxAnalit::Visualizar(int Caixa, int Sessao) {
    TqrMovimCxAnalit r;
    r.Caixa = Caixa;
    r.Sessao = Sessao;
    ExibirRelatorio(r);
}
