#include "uOperacoesTituloPagar.h"

#include "uValoresPagamento.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <uCreditoCliente.h>
#include <uQD_Proc.h>

#include <memory>

std::unique_ptr<TContas> ContaDoFornecedor(IConnectionSession& Sessao, const QVariant& Fornecedor,
                                           const QString& Direito) {
    if (VarIsNull(Fornecedor)) return nullptr;
    auto contas = std::make_unique<TContas>(nullptr, Sessao.Contexto());
    contas->Direito = Direito;
    contas->IgnorarBloqueio = true;
    if (!contas->FindByFornecedor(Fornecedor)) return nullptr;
    return contas;
}

void TOperacoesTituloPagar::RecusarCorrecao() const {
    if (!Campo("DESPESA_ID").IsNull())
        Recusar(QString::fromUtf8("Não é possível alterar um título que foi gerado através de uma despesa"));
}

QString TOperacoesTituloPagar::Descricao(const QString& Texto_) const {
    return (Texto("LENVIARCONTA") == QLatin1String("F") ? QStringLiteral("* ") : QString()) + Texto_;
}

void TOperacoesTituloPagar::Baixar() {
    const TValoresPagamento v{Valor("VALOR_NOMINAL"), Valor("VALOR_PAGO"), Valor("JUROS"),
                              Valor("MULTA"),         Valor("DESCONTO"),   Valor("VR_ABATIMENTO")};
    const bool parcial = v.Resto() > Currency(0.0001);
    const QString documento = Texto("DOCUMENTO");
    const QString observacao = Texto("OBSERVACAO");
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas() && !observacao.trimmed().isEmpty();
    const QString descricao =
        Descricao(comObs ? (parcial ? QStringLiteral("PG PCL ") : QStringLiteral("PG ")) + documento +
                               QStringLiteral(":") + observacao
                         : (parcial ? QStringLiteral("PG PCL DOC ") : QStringLiteral("PG DOC ")) + documento);
    const TDateTime dataPgto = Campo("DATA_PGTO").AsDateTime();
    const Currency quitado = v.ParteQuitada();
    const int usuario = CodigoUsuarioAtual();
    if (auto fornecedor = ContaDoFornecedor(*FSessao, Campo("FORNECEDOR_ID").Value(), FDireito)) {
        if (VarToStr(Conta) == QString::number(fornecedor->GetID()))
            Recusar(QString::fromUtf8("A conta destino não pode ser a mesma conta do Fornecedor"));
        fornecedor->Debitar(descricao, usuario, quitado, dataPgto, QVariant(), QVariant());
    }
    if (Texto("LENVIARCONTA") == QLatin1String("T")) {
        TContas pagadora(nullptr, FSessao->Contexto());
        pagadora.Direito = FDireito;
        pagadora.IgnorarBloqueio = true;
        if (!pagadora.FindByKey(Conta)) throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
        pagadora.Debitar(descricao, usuario, quitado, dataPgto, QVariant(), Campo("CATEGORIA_ID").Value());
        if (v.Juros + v.Multa > Currency())
            pagadora.Debitar(Descricao(QString::fromUtf8("JRS/MLT DOC Nº") + documento), usuario, v.Juros + v.Multa,
                             dataPgto, QVariant(), QVariant());
        if (v.Desconto > Currency())
            pagadora.Creditar(Descricao(QString::fromUtf8("DESC DOC Nº") + documento), usuario, v.Desconto, dataPgto,
                              QVariant(), QVariant());
        if (v.Abatimento > Currency())
            pagadora.Creditar(Descricao(QString::fromUtf8("ABAT DOC Nº") + documento), usuario, v.Abatimento, dataPgto,
                              QVariant(), QVariant());
    }
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Título CP Baixado: N° Doc: %s Cod. Forn.: %s Valor: %8.2f"),
               {documento + QStringLiteral("/") + Sufixo(), Texto("FORNECEDOR_ID"), v.Nominal.ToDouble()}),
        7, FSessao->GetTransaction());
    if (parcial) GerarTituloRestante(v.Resto());
}

void TOperacoesTituloPagar::GerarTituloRestante(Currency Restante) {
    TContasPagar restante(nullptr, FSessao->Contexto());
    restante.FindByKey(QVariant());
    restante.Append();
    TDataSet& r = restante.GetDataSet();
    IConsultaPtr id = FSessao->NovaConsulta();
    id->GetSQL().SetText(QStringLiteral("select gen_id(CP_IDGEN, 1) from rdb$database"));
    id->Open();
    r.FieldByName(QStringLiteral("ID")).SetAsInteger(id->Fields()[0].AsInteger());
    for (const char* c : {"TIPO_DOC", "DOCUMENTO", "FORNECEDOR_ID", "BANCO", "AGENCIA", "CONTA_NO", "CHEQUE_NO",
                          "VALOR_ORIGINAL", "OBSERVACAO", "CATEGORIA_ID", "CONTA_ID", "PRIORIDADE", "NOTA_ID"})
        r.FieldByName(QLatin1String(c)).SetValue(Campo(c).Value());
    restante.SetDesdobramento(Sufixo());
    restante.SetDataEmissao(Date());
    const TDateTime vencto = DateOf(Campo("DATA_VENCTO").AsDateTime());
    const TDateTime novo = vencto.Value() > Date().Value() ? vencto : Date();
    restante.SetDataVencto(novo);
    restante.SetDataVenctoReal(novo);
    restante.SetValorNominal(Restante);
    restante.SetParentID(Campo("ID").Value());
    restante.SetDataHoraAtual(Now());
    restante.SetLancAutom(QStringLiteral("T"));
    restante.Post();
}

void TOperacoesTituloPagar::Cancelar() {
    if (!Campo("DESPESA_ID").IsNull())
        Recusar(QString::fromUtf8("Não é possível cancelar um título que foi gerado através de uma despesa"));
    const Currency n = Valor("VALOR_NOMINAL");
    const QString documento = Texto("DOCUMENTO");
    if (auto fornecedor = ContaDoFornecedor(*FSessao, Campo("FORNECEDOR_ID").Value(), FDireito)) {
        if (VarToStr(Conta) == QString::number(fornecedor->GetID()))
            Recusar(QString::fromUtf8("A conta destino não pode ser a mesma conta do fornecedor"));
        fornecedor->Debitar(Descricao(QStringLiteral("CANC DOC ") + documento), CodigoUsuarioAtual(), n,
                            Campo("DATA_EMISSAO").AsDateTime(), QVariant(), Campo("CATEGORIA_ID").Value());
    }
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Título CR Cancelado: N° Doc: %s Cod. Fornecedor: %s Valor: R$ %8.2f"),
               {documento + QStringLiteral("/") + Sufixo(),
                Format(QStringLiteral("%.5d"), {Campo("FORNECEDOR_ID").AsInteger()}) + QStringLiteral("-") +
                    Responsavel,
                n.ToDouble()}),
        6, FSessao->GetTransaction());
}

void TOperacoesTituloPagar::Estornar() {
    const QString anterior = Texto("STATUS_ANT");
    const QString descricao = Descricao(QStringLiteral("ESTRN DOC No: ") + Texto("DOCUMENTO"));
    const TDateTime dataPgto = Campo("DATA_PGTO").AsDateTime();
    const int usuario = CodigoUsuarioAtual();
    auto fornecedor = ContaDoFornecedor(*FSessao, Campo("FORNECEDOR_ID").Value(), FDireito);
    if (anterior == QLatin1String("B")) {
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("SELECT COUNT(*) FROM CONTASPAGAR WHERE PARENT_ID = :ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(Campo("ID").AsInteger());
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            Recusar(
                QString::fromUtf8("Não é possível estornar um título que tenha sido baixado parcialmente. Exclua o "
                                  "título gerado e tente novamente"));
        // Read before interest, fine and discount are cleared below.
        const TValoresPagamento v{Valor("VALOR_NOMINAL"), Valor("VALOR_PAGO"), Valor("JUROS"),
                                  Valor("MULTA"),         Valor("DESCONTO"),   Valor("VR_ABATIMENTO")};
        if (Texto("LENVIARCONTA") == QLatin1String("T")) {
            TContas pagadora(nullptr, FSessao->Contexto());
            pagadora.Direito = FDireito;
            pagadora.IgnorarBloqueio = true;
            if (!pagadora.FindByKey(Campo("CONTA_ID").Value()))
                throw uAppCore::EValidationError(QString::fromUtf8("Conta não encontrada"));
            pagadora.Creditar(descricao, usuario, v.Pago, dataPgto, QVariant(), Campo("CATEGORIA_ID").Value());
        }
        // The settlement took the settled part of the debt, not the amount paid.
        if (fornecedor) fornecedor->Creditar(descricao, usuario, v.ParteQuitada(), dataPgto, QVariant(), QVariant());
    } else if (anterior == QLatin1String("C") && fornecedor) {
        // The cancellation took the face value; the reversal owes it again.
        fornecedor->Creditar(descricao, usuario, Valor("VALOR_NOMINAL"), Now(), QVariant(), QVariant());
    }
    for (const char* c : {"JUROS", "MULTA", "DESCONTO"}) Campo(c).SetAsCurrency(Currency());
}
