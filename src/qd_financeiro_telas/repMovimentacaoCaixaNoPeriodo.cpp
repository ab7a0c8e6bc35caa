#include "repMovimentacaoCaixaNoPeriodo.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QScopeGuard>
#include <QRCtrls.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>

namespace repMovimentacaoCaixaNoPeriodo_impl {

const qreal AlturaLinhaResumo = 17;

QList<TValorFP> Valores(TIBQuery& Q) {
    QList<TValorFP> v;
    for (Q.First(); !Q.Eof(); Q.Next())
        v << TValorFP{Q.FieldByName(QStringLiteral("CODIGO")).AsString(), Q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      Q.FieldByName(QStringLiteral("VALOR")).AsCurrency()};
    return v;
}

}  // namespace repMovimentacaoCaixaNoPeriodo_impl

using namespace repMovimentacaoCaixaNoPeriodo_impl;

TqrMovimentacaoCaixaNoPeriodo::TqrMovimentacaoCaixaNoPeriodo() : TqrCustomFechamentoCaixa(TFormaFechamento::Periodo) {
    for (TIBQuery* q : {&qryResumoGeralFP, &qryAdiantamentosFP}) UsarTransacaoRO(*q);
    qryResumoGeralFP.SQL().SetText(TFechamentoCaixa::SqlResumoFPPeriodo());
    qryAdiantamentosFP.SQL().SetText(TFechamentoCaixa::SqlAdiantamentosPeriodo());
    MontarGrupos();
}

TqrMovimentacaoCaixaNoPeriodo::~TqrMovimentacaoCaixaNoPeriodo() = default;

TDateTime TqrMovimentacaoCaixaNoPeriodo::Inicio() const { return StartOfTheDay(VarToDateTime(Periodo->GetDataInicial())); }
TDateTime TqrMovimentacaoCaixaNoPeriodo::Fim() const { return EndOfTheDay(VarToDateTime(Periodo->GetDataFinal())); }

void TqrMovimentacaoCaixaNoPeriodo::MontarGrupos() {
    TQRBand* cab = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    TQRLabel* detalhes = cab->AddLabel(QString(), 0, 2, Page.WidthPx());
    detalhes->Font = FonteRelatorio(11, true);
    detalhes->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Format(QStringLiteral("%s, Caixa: %.3d"), {Periodo ? Periodo->AsString() : QString(), Estacao});
    };
    const auto campo = [this](const char* Nome) { return qryDados.FieldByName(QLatin1String(Nome)).AsVariant(); };

    TQRBand* rodapeCaixa = AddBand(rbGroupFooter, 20, QStringLiteral("qrgGeralRodape"));
    rodapeCaixa->AddLabel(QStringLiteral("Totalizadores (Geral)"), 0, 2, 400)->Font = FonteRelatorio(11, true);
    MontarResumoGeral(*rodapeCaixa->ChildBand());
    TQRGroup* caixa = AddGroup(QStringLiteral("qrgGeral"), [campo] { return campo("CAIXA_ID"); }, rodapeCaixa);
    caixa->Header->Height = 20;
    TQRLabel* numero = caixa->Header->AddLabel(QString(), 0, 2, 300);
    numero->Font = FonteRelatorio(11, true);
    numero->OnPrint = [this](TQRCustomLabel&, QString& V) {
        const int c = qryDados.FieldByName(QStringLiteral("CAIXA_ID")).AsInteger();
        V = QStringLiteral("Caixa: ") + (c ? FormatFloat(QStringLiteral("000"), c) : QStringLiteral("(Todos)"));
    };

    TQRGroup* data = AddGroup(QStringLiteral("qrgData"), [campo] { return campo("DATA"); }, nullptr);
    data->Header->Height = 18;
    TQRLabel* dia = data->Header->AddLabel(QString(), 10, 2, 300);
    dia->Font = FonteRelatorio(10, true);
    dia->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("Data do Caixa: ") +
            FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime());
    };

    TQRGroup* sessao = AddGroup(QStringLiteral("qrgSessao"), [campo] { return campo("SESSAO_ID"); }, nullptr);
    sessao->Header->Height = 20;
    TQRLabel* linha = sessao->Header->AddLabel(QString(), 20, 2, Page.WidthPx() - 20);
    linha->Font = FonteRelatorio(10, true);
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) {
        const auto dh = [this](const char* Nome) {
            const TField& f = qryDados.FieldByName(QLatin1String(Nome));
            return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), f.AsDateTime());
        };
        V = QString::fromUtf8("Sessão: %1   Operador: %2   Data de Abertura: %3   Data de Fechamento: %4")
                .arg(qryDados.FieldByName(QStringLiteral("SESSAO_ID")).AsString(),
                     qryDados.FieldByName(QStringLiteral("NOME_OPERADOR")).AsString(), dh("DH_ABERTURA"),
                     dh("DATAHORA_FECHAMENTO"));
    };
}

void TqrMovimentacaoCaixaNoPeriodo::MontarResumoGeral(TQRBand& Banda) {
    qrlTotalizadores = Banda.AddMemo({}, 0, 0, Page.WidthPx(), AlturaLinhaResumo);
    qrlTotalizadores->Font = FonteRelatorio(11);
    qrlTotalizadores->WordWrap = false;
    Banda.BeforePrint = [this, &Banda](TQRBand&, bool&) {
        // The accumulators start again for the next register, also when
        // building the lines failed.
        auto zerar = qScopeGuard([this] { ZerarTotais(); });
        // The report's own station: by the time a group's footer prints the
        // main query already stands on the next row (or past the last).
        const int caixa = Estacao;
        for (TIBQuery* q : {&qryResumoGeralFP, &qryAdiantamentosFP}) {
            q->Close();
            q->ParamByName(QStringLiteral("caixa_id")).SetAsInteger(caixa);
            q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(Inicio());
            q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(Fim());
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q->Open();
        }
        FTotalizadores = TFechamentoCaixa::LinhasTotalizadores(FTotais, Valores(qryResumoGeralFP),
                                                               Valores(qryAdiantamentosFP));
        qrlTotalizadores->Lines = FTotalizadores;
        qrlTotalizadores->Height = Banda.Height = AlturaLinhaResumo * FTotalizadores.size();
    };
}

void TqrMovimentacaoCaixaNoPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    SetTitulo(QString::fromUtf8("RELATÓRIO DE FECHAMENTO DE CAIXA NO PERÍODO (DETALHADO)"));
    qryDados.Close();
    qryDados.SQL().SetText(TFechamentoCaixa::SqlSessoesPeriodo(Estacao >= 1));
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(Inicio());
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(Fim());
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (Estacao >= 1) qryDados.ParamByName(QStringLiteral("caixa_id")).SetAsInteger(Estacao);
    ZerarTotais();
    TqrCustomFechamentoCaixa::qrGenericoBeforePrint(PrintReport);
}

void TqrMovimentacaoCaixaNoPeriodo::LinhaImpressa(TSecaoCaixa Secao, TDataSet& Linha) {
    const auto v = [&Linha](const char* Campo) { return Linha.FieldByName(QLatin1String(Campo)).AsCurrency(); };
    const auto somar = [&](auto& Destino, const char* Primeiro, bool Cancelado) {
        Destino[0] += v(Primeiro);
        for (size_t i = 0; i < TColunasFP::Campos.size(); ++i) Destino[i + 1] += v(TColunasFP::Campos[i]);
        if (Cancelado) Destino[9] += v("VR_CANC");
    };
    const bool dinheiro = [&] {
        return Linha.FindField(QStringLiteral("CODIGO")) &&
               Linha.FieldByName(QStringLiteral("CODIGO")).AsString() == QLatin1String("00");
    }();
    switch (Secao) {
    case TSecaoCaixa::Vendas: somar(FTotais.Vendas, "VALOR_CONTABIL", true); break;
    case TSecaoCaixa::Pedidos: somar(FTotais.Pedidos, "VALORPEDIDO", true); break;
    case TSecaoCaixa::Recebimentos: somar(FTotais.Recebimentos, "VALOR", false); break;
    case TSecaoCaixa::Pagamentos: somar(FTotais.Pagamentos, "VALOR", false); break;
    case TSecaoCaixa::Suprimentos: FTotais.Suprimentos += v("VALOR"); break;
    case TSecaoCaixa::Sangrias: FTotais.Sangrias += v("VALOR"); break;
    case TSecaoCaixa::Despesas:
        FTotais.Despesas += v("VALOR");
        if (dinheiro) FTotais.DespesasDinheiro += v("VALOR");
        break;
    case TSecaoCaixa::Adiantamentos:
        FTotais.Adiantamentos += v("VALOR");
        if (dinheiro) FTotais.AdiantamentosDinheiro += v("VALOR");
        break;
    case TSecaoCaixa::Ressarcimentos:
        FTotais.Ressarcimentos += v("VALOR");
        if (dinheiro) FTotais.RessarcimentosDinheiro += v("VALOR");
        break;
    case TSecaoCaixa::CartoesPOS:
    case TSecaoCaixa::ResumoFP: break;
    }
}

void TqrMovimentacaoCaixaNoPeriodo::Visualizar(int Estacao, IPeriodoPtr Periodo, bool ExibirDetalhes) {
    if (Estacao == 0) throw uAppCore::EValidationError(QString::fromUtf8("Informe uma estação e tente novamente"));
    if (!Periodo)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Nenhum período foi informado! Verifique e tente novamente"));
    TqrMovimentacaoCaixaNoPeriodo r;
    r.SetTitulo(QString::fromUtf8("RELATÓRIO DE CONFERÊNCIA DO CAIXA NO PERÍODO"));
    r.Estacao = Estacao;
    r.Periodo = std::move(Periodo);
    r.SetExibirDetalhes(ExibirDetalhes);
    ExibirRelatorio(r);
}
