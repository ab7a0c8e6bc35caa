#include "uOperacoesTitulo.h"

#include "uCreditoCliente.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmFeriados.h>
#include <dmUsuarios.h>
#include <uComissoes.h>
#include <uContabil.h>
#include <uQD_Proc.h>
#include <ztDBUtils.h>

TOperacoesTitulo::TOperacoesTitulo(IConnectionSessionPtr Sessao, TIBQuery& Titulo)
    : FSessao(std::move(Sessao)), FTitulo(Titulo) {}

TField& TOperacoesTitulo::Campo(const char* Nome) const { return FTitulo.FieldByName(QLatin1String(Nome)); }

QString TOperacoesTitulo::Texto(const char* Nome) const { return Campo(Nome).AsString(); }

Currency TOperacoesTitulo::Valor(const char* Nome) const { return Campo(Nome).AsCurrency(); }

QString TOperacoesTitulo::Sufixo() const {
    const QString d = Texto("DESDOBRAMENTO");
    return d.isEmpty() ? QStringLiteral("A") : d.left(1);
}

void TOperacoesTitulo::Recusar(const QString& Mensagem) { throw ERecusaTitulo(Mensagem); }

void TOperacoesTitulo::ExigirDireito(int Operacao) const {
    // The consoles list the company's own titles; a caller that never passed
    // through them (a batch, a stale id) must not touch another company's.
    if (Operacao != opNenhuma && Texto("ACODEMPRESA").trimmed() != CodigoEmpresaAtual())
        Recusar(QString::fromUtf8("O título %1 pertence a outra empresa e não pode ser alterado aqui.")
                    .arg(Texto("DOCUMENTO").trimmed()));
    FDireito.clear();
    switch (Operacao) {
        case opBaixar:
            ExigirDireitoNomeado(FDireito = ChaveBaixa(), &TPermissoes::PodeAcessar);
            break;
        case opCancelar:
            ExigirDireitoNomeado(FDireito = ChaveLancamento(), &TPermissoes::PodeAlterar);
            break;
        case opEstornar:
            // Reversing a settlement undoes it; reversing a cancellation alters the title. Once
            // reversed the title is open again and STATUS_ANT keeps what it was.
            if ((Texto("STATUS") == QLatin1String("A") ? Texto("STATUS_ANT") : Texto("STATUS")) == QLatin1String("C"))
                ExigirDireitoNomeado(FDireito = ChaveLancamento(), &TPermissoes::PodeAlterar);
            else
                ExigirDireitoNomeado(FDireito = ChaveBaixa(), &TPermissoes::PodeAcessar);
            break;
        case opExcluir:
            ExigirDireitoNomeado(FDireito = ChaveLancamento(), &TPermissoes::PodeExcluir);
            break;
        case opCorrigir:
            ExigirDireitoNomeado(FDireito = ChaveCorrecao(), &TPermissoes::PodeAcessar);
            break;
        default:
            break;
    }
}

void TOperacoesTitulo::Gravar(int Operacao) {
    ExigirDireito(Operacao);
    switch (Operacao) {
        case opBaixar:
            // The account the money went to is the one a reversal takes it back from.
            Campo("CONTA_ID").SetValue(Conta);
            Baixar();
            break;
        case opCancelar: Cancelar(); break;
        case opEstornar: Estornar(); break;
        default:
            throw EArgumentoInvalido(QStringLiteral("Operação de título inválida: %1").arg(Operacao));
    }
    FTitulo.Post();
    FTitulo.ApplyUpdates();
    if ((Operacao == opBaixar || Operacao == opEstornar) && ContaDebitoCtb > 0 && ContaCreditoCtb > 0) {
        const bool baixa = Operacao == opBaixar;
        TTransacaoContabil transacao(
            FSessao->Contexto(),
            (baixa ? QStringLiteral("BAIXA TITULO ") : QStringLiteral("ESTORNO TITULO ")) + Texto("DOCUMENTO") +
                QStringLiteral(" - ") + Texto("OBSERVACAO"),
            QVariant(), QVariant(), baixa ? Campo("DATA_PGTO").AsDateTime() : Now());
        transacao.AdicionarLancamento(ContaDebitoCtb, ContaCreditoCtb, Valor("VALOR_PAGO"), QString(), true);
        transacao.GravarTransacao();
    }
}

void TOperacoesTitulo::GravarEdicao() {
    if (EmEdicao(FTitulo)) FTitulo.Post();
    FTitulo.ApplyUpdates();
}

void TOperacoesTitulo::Corrigir(const QVariant& TitularAnterior, Currency ValorAnterior) {
    ExigirDireito(opCorrigir);
    RecusarCorrecao();
    if (Texto("STATUS") == QLatin1String("B")) Recusar(QString::fromUtf8("Não é possível alterar um título já baixado"));
    if (VarToStr(Campo(ColunaTitular().toLatin1().constData()).Value()) != VarToStr(TitularAnterior))
        Recusar(QString::fromUtf8("Não é possível alterar a titularidade do título"));
    const Currency diferenca = Valor("VALOR_NOMINAL") - ValorAnterior;
    // A difference in the last decimal alone is rounding, not a correction.
    if (!(diferenca > Currency::FromUnits(1) || -diferenca > Currency::FromUnits(1))) return;
    const std::unique_ptr<TContas> conta = ContaDoTitular(TitularAnterior);
    if (!conta) return;
    const QString descricao = QString::fromUtf8("CORR VALOR DOC Nº") + Texto("DOCUMENTO");
    if (diferenca > Currency())
        conta->Creditar(descricao, CodigoUsuarioAtual(), diferenca, Now(), QVariant(), QVariant());
    else
        conta->Debitar(descricao, CodigoUsuarioAtual(), -diferenca, Now(), QVariant(), QVariant());
}

std::unique_ptr<TContas> TOperacoesTituloReceber::ContaDoTitular(const QVariant& Titular) const {
    if (VarIsNull(Titular)) return nullptr;
    auto contas = std::make_unique<TContas>(nullptr, FSessao->Contexto());
    contas->Direito = FDireito;
    contas->IgnorarBloqueio = true;
    if (!contas->FindByCliente(Titular)) return nullptr;
    return contas;
}

void TOperacoesTitulo::Excluir() {
    ExigirDireito(opExcluir);
    if (Texto("STATUS") != QLatin1String("C"))
        Recusar(QString::fromUtf8(
            "Não é possivel excluir um titulo qua não tenha sido cancelado. Cancele-o e tente novamente."));
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8(
                   "Titulo Excluído: N° Doc: %s Credor/Devedor: %s - %s  Emissão: %s  Vencto: %s   Valor: R$ %8.2f"),
               {Texto("DOCUMENTO"), CodigoResponsavel, Responsavel, Campo("DATA_EMISSAO").DisplayText(),
                Campo("DATA_VENCTO").DisplayText(), Valor("VALOR_NOMINAL").ToDouble()}),
        3, FSessao->GetTransaction());
    FTitulo.Delete();
    FTitulo.ApplyUpdates();
}

// ---- receivables ---------------------------------------------------------------------------------------------------

QString TOperacoesTituloReceber::ClienteLog() const {
    return Format(QStringLiteral("%.5d"), {int(VarToInt(Campo("CLIENTE_ID").Value()))}) + QStringLiteral("-") +
           Responsavel;
}

void TOperacoesTituloReceber::Baixar() {
    const Currency n = Valor("VALOR_NOMINAL"), j = Valor("JUROS"), m = Valor("MULTA"), d = Valor("DESCONTO"),
                   a = Valor("VR_ABATIMENTO"), p = Valor("VALOR_PAGO");
    const Currency total = n + j + m - d - a;
    const bool parcial = total - p > Currency(0.0001);
    const QString documento = Texto("DOCUMENTO");
    const QString observacao = Texto("OBSERVACAO");
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas() && !observacao.trimmed().isEmpty();
    const TDateTime dataPgto = Campo("DATA_PGTO").AsDateTime();
    const Currency recebido = p + d + a - j - m;
    TContas contas(nullptr, FSessao->Contexto());
    contas.Direito = FDireito;
    contas.IgnorarBloqueio = true;
    const QVariant cliente = Campo("CLIENTE_ID").Value();
    if (!VarIsNull(cliente) && contas.FindByCliente(cliente)) {
        if (VarToStr(Conta) == QString::number(contas.GetID()))
            Recusar(QStringLiteral("A conta destino não pode ser a mesma conta do cliente"));
        const QString descricao = comObs ? (parcial ? QStringLiteral("RC PCL ") : QStringLiteral("RC ")) + documento +
                                               QStringLiteral(":") + observacao
                                         : (parcial ? QStringLiteral("RC PCL DOC ") : QStringLiteral("RC DOC ")) + documento;
        contas.DesligarVerificacaoLimite();
        contas.Debitar(descricao, CodigoUsuarioAtual(), recebido, dataPgto, QVariant(), QVariant());
        contas.LigarVerificacaoLimite();
    }
    if (Texto("LENVIARCONTA") == QLatin1String("T")) {
        TContas destino(nullptr, FSessao->Contexto());
        destino.Direito = FDireito;
        destino.IgnorarBloqueio = true;
        if (!destino.FindByKey(Conta)) Recusar(QStringLiteral("Escolha a conta"));
        const QString descricao = comObs ? (parcial ? QStringLiteral("RC PCL ") : QStringLiteral("RC ")) + documento +
                                               QStringLiteral(":") + observacao
                                         : (parcial ? QStringLiteral("RC PCL ") : QStringLiteral("RC ")) + documento;
        destino.Creditar(descricao, CodigoUsuarioAtual(), recebido, dataPgto, QVariant(), Campo("CATEGORIA_ID").Value());
        if (j + m > Currency())
            destino.Creditar(QString::fromUtf8("JRS/MLT DOC Nº") + documento, CodigoUsuarioAtual(), j + m, dataPgto,
                             QVariant(), QVariant());
        if (d > Currency())
            destino.Debitar(QString::fromUtf8("DESC DOC Nº") + documento, CodigoUsuarioAtual(), d, dataPgto, QVariant(),
                            QVariant());
        if (a > Currency())
            destino.Debitar(QString::fromUtf8("ABAT DOC Nº") + documento, CodigoUsuarioAtual(), a, dataPgto, QVariant(),
                            QVariant());
    }
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8(
                   "Título CR Baixado: N° Doc: %s Cod. Cliente: %s Valor Nomimal: R$ %8.2f   Valor Pago: R$ %8.2f"),
               {documento + QStringLiteral("/") + Sufixo(), ClienteLog(), n.ToDouble(), p.ToDouble()}),
        7, FSessao->GetTransaction());
    MoverComissoes();
    if (parcial) GerarTituloRestante(total - p);
}

void TOperacoesTituloReceber::MoverComissoes() {
    const int id = Campo("ID").AsInteger();
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select vendedor_id, f.acodempresa \nfrom comissoes_fatura f inner join "
                                       "comissoes_lanc l on (f.id = l.comissoes_fatura_id)\nwhere contas_receber_id = "
                                       ":contas_receber_id"));
    q->ParamByName(QStringLiteral("contas_receber_id")).SetAsInteger(id);
    q->Open();
    if (q->IsEmpty()) return;
    // In the settlement's own transaction: a settlement rolled back leaves
    // the launches where they were.
    TFaturaComissoes::CreatePorNumero(FSessao, Format(QStringLiteral("%.3d-000000/A"), {q->Fields()[0].AsInteger()}),
                                      q->Fields()[1].AsString().trimmed())
        ->TransferirLancamentosTitulo(id);
}

void TOperacoesTituloReceber::GerarTituloRestante(Currency Restante) {
    TContasReceber restante(nullptr, FSessao->Contexto());
    restante.FindByKey(QVariant());
    restante.Append();
    TDataSet& r = restante.GetDataSet();
    r.FieldByName(QStringLiteral("ID")).SetAsInteger(NovoIdTitulo(*FSessao));
    for (const char* c : {"TIPO_DOC", "DOCUMENTO", "CLIENTE_ID", "EMIT_CHQ_ID", "BANCO", "AGENCIA", "CONTA_NO",
                          "CHEQUE_NO", "VALOR_ORIGINAL", "OBSERVACAO", "CATEGORIA_ID", "VENDA_ID", "CONTA_ID",
                          "PEDIDO_ID"})
        r.FieldByName(QLatin1String(c)).SetValue(Campo(c).Value());
    restante.SetDesdobramento(Sufixo());
    restante.SetDataEmissao(Date());
    const TDateTime vencto = DateOf(Campo("DATA_VENCTO").AsDateTime());
    const TDateTime novo = Date().Value() < vencto.Value() ? vencto : Date();
    restante.SetDataVencto(novo);
    restante.SetDataVenctoReal(TFeriados::ProximoDiaUtil(TDateTime(novo.Value() - 1)));
    restante.SetValorNominal(Restante);
    restante.SetParentID(Campo("ID").Value());
    restante.SetLancAutom(QStringLiteral("T"));
    restante.SetDataHoraAtual(Now());
    restante.Post();
}

void TOperacoesTituloReceber::Cancelar() {
    const Currency n = Valor("VALOR_NOMINAL");
    const QString documento = Texto("DOCUMENTO");
    TContas contas(nullptr, FSessao->Contexto());
    contas.Direito = FDireito;
    contas.IgnorarBloqueio = true;
    const QVariant cliente = Campo("CLIENTE_ID").Value();
    if (!VarIsNull(cliente) && contas.FindByCliente(cliente)) {
        if (VarToStr(Conta) == QString::number(contas.GetID()))
            Recusar(QStringLiteral("A conta destino não pode ser a mesma conta do cliente"));
        const QString descricao = (Texto("LENVIARCONTA") == QLatin1String("T") ? QString() : QStringLiteral("* ")) +
                                  QStringLiteral("CANC DOC ") + documento;
        contas.Debitar(descricao, CodigoUsuarioAtual(), n, Campo("DATA_EMISSAO").AsDateTime(), QVariant(),
                       Campo("CATEGORIA_ID").Value());
    }
    GravarLogSistemaNaTransacao(Format(QString::fromUtf8("Título CR Cancelado: N° Doc: %s Cod. Cliente: %s Valor: R$ %8.2f"),
                                       {documento + QStringLiteral("/") + Sufixo(), ClienteLog(), n.ToDouble()}),
                                6, FSessao->GetTransaction());
}

void TOperacoesTituloReceber::Estornar() {
    const Currency n = Valor("VALOR_NOMINAL");
    const QString documento = Texto("DOCUMENTO");
    const QString descricao = QStringLiteral("ESTRN DOC No: ") + documento;
    const TDateTime dataPgto = Campo("DATA_PGTO").AsDateTime();
    const QVariant cliente = Campo("CLIENTE_ID").Value();
    const bool baixado = Texto("STATUS_ANT") == QLatin1String("B");
    if (baixado) {
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from contasreceber where parent_id = :id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(Campo("ID").AsInteger());
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            Recusar(QString::fromUtf8("Não é possível estornar um título que tenha sido baixado parcialmente. Exclua o "
                                      "título gerado e tente novamente"));
        if (Texto("LENVIARCONTA") == QLatin1String("T")) {
            TContas conta(nullptr, FSessao->Contexto());
            conta.Direito = FDireito;
            conta.IgnorarBloqueio = true;
            if (!conta.FindByKey(Campo("CONTA_ID").Value()))
                throw uAppCore::EValidationError(QString::fromUtf8("Conta não encontrada"));
            conta.Debitar(descricao, CodigoUsuarioAtual(), Valor("VALOR_PAGO"), dataPgto, QVariant(),
                          Campo("CATEGORIA_ID").Value());
        }
    }
    if (baixado || Texto("STATUS_ANT") == QLatin1String("C")) {
        TContas contas(nullptr, FSessao->Contexto());
        contas.Direito = FDireito;
        contas.IgnorarBloqueio = true;
        if (!VarIsNull(cliente) && contas.FindByCliente(cliente))
            contas.Creditar(descricao, CodigoUsuarioAtual(), n, dataPgto, QVariant(), QVariant());
    }
    if (baixado)
        for (const char* c : {"JUROS", "MULTA", "DESCONTO"}) Campo(c).SetAsCurrency(Currency());
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Título CR Estornado: N° Doc: %s Cod. Cliente: %s Valor: R$ %8.2f (Obs.: Status Ant: %s)"),
               {documento + QStringLiteral("/") + Sufixo(), ClienteLog(), n.ToDouble(),
                baixado ? QStringLiteral("Baixado") : QStringLiteral("Cancelado")}),
        5, FSessao->GetTransaction());
}
