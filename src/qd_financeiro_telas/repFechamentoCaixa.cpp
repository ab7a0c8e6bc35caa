#include "repFechamentoCaixa.h"

#include <QRCtrls.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

TqrFechamentoCaixa::TqrFechamentoCaixa() : TqrCustomFechamentoCaixa(TFormaFechamento::Sessao) {
    qryDados.SQL().SetText(TFechamentoCaixa::SqlSessao());
    qrbDetail->Height = 22;
    TQRLabel* linha = qrbDetail->AddLabel(QString(), 0, 3, Page.WidthPx());
    linha->Font = FonteRelatorio(11, true);
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Format(QString::fromUtf8("Nº Sessão: %.6d   Data Mov.: %s   Operador: %.3d-%s"),
                   {qryDados.FieldByName(QStringLiteral("SESSAO_ID")).AsInteger(),
                    FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime()),
                    qryDados.FieldByName(QStringLiteral("COD_OPERADOR")).AsInteger(),
                    qryDados.FieldByName(QStringLiteral("NOME_OPERADOR")).AsString()});
    };
}

void TqrFechamentoCaixa::qrGenericoBeforePrint(bool& PrintReport) {
    SetTitulo(QString::fromUtf8("RELATÓRIO DE FECHAMENTO DE CAIXA (DETALHADO)"));
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("caixa_id")).SetAsInteger(Caixa);
    qryDados.ParamByName(QStringLiteral("sessao_id")).SetAsInteger(Sessao);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    TqrCustomFechamentoCaixa::qrGenericoBeforePrint(PrintReport);
}

void TqrFechamentoCaixa::Visualizar(int Caixa, int Sessao, bool ExibirDetalhes) {
    TqrFechamentoCaixa r;
    r.SetTitulo(QString::fromUtf8("RELATÓRIO DE CONFERÊNCIA DO CAIXA"));
    r.Caixa = Caixa;
    r.Sessao = Sessao;
    r.SetExibirDetalhes(ExibirDetalhes);
    ExibirRelatorio(r);
}
