#include "uBaixaTodosRecebimentos.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmFeriados.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>
#include <uTypes.h>
#include <ztIBQuery.h>

#include <QRegularExpression>

#include <vector>

namespace uBaixaTodosRecebimentos_impl {

const double Limiar = 0.0001;

QString Dinheiro2(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

// "RC <doc>:<observação> <obs. do diálogo>" when the station puts a title's
// remark into account texts and the title has one; Padrao otherwise. "* "
// marks a title the customer's statement leaves out.
QString TextoMovimento(const QString& Padrao, const QString& Doc, const QVariant& ObsTitulo, const QString& ObsDialogo,
                       bool EnviarConta) {
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas() && !ObsTitulo.isNull();
    const QString texto = comObs ? QStringLiteral("RC ") + Doc + QStringLiteral(":") + ObsTitulo.toString() +
                                       QStringLiteral(" ") + ObsDialogo
                                 : Padrao + QStringLiteral(" ") + ObsDialogo;
    return EnviarConta ? texto : QStringLiteral("* ") + texto;
}

// The console's order with each plain column made an expression of itself.
// Ordered by a plain column, the engine walks the index of that order over
// every title of the company and keeps the few the conditions select; the
// settlement reads them all anyway, so sorting what it found is far cheaper,
// and a walk over a busy company's titles held back every settling station.
QString OrdemSemPercorrerIndice(const QString& Ordem) {
    static const QRegularExpression termo(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_$]*(?:\\.[A-Za-z_][A-Za-z0-9_$]*)?)(\\s+.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList termos;
    QString atual;
    int nivel = 0;
    bool aspas = false;
    for (const QChar c : Ordem) {
        if (c == u'\'') aspas = !aspas;
        if (!aspas && c == u'(') ++nivel;
        if (!aspas && c == u')') --nivel;
        if (!aspas && nivel == 0 && c == u',') {
            termos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.trimmed().isEmpty()) termos << atual;
    for (QString& t : termos) {
        const QRegularExpressionMatch m = termo.match(t);
        if (m.hasMatch())
            t = QStringLiteral("coalesce(%1, %1)%2").arg(m.captured(1), m.captured(2));
        else
            t = t.trimmed();
    }
    return termos.join(QStringLiteral(", "));
}

// The customer's account, or uTypes::ERecNotFoundError with Mensagem.
void LocalizarContaCliente(TClientes& Clientes, TContas& Contas, int Cliente, const QString& SemCliente) {
    if (!Clientes.FindByKey(Cliente)) throw uTypes::ERecNotFoundError(Format(SemCliente, {Cliente}));
    QVariant conta;
    Clientes.GetContaID(conta);
    if (conta.isNull() || !Contas.FindByKey(conta))
        throw uTypes::ERecNotFoundError(
            Format(QString::fromUtf8("A conta do cliente não foi localizada. Verifique e tente novamente: (Cód. "
                                     "Cliente: %d)"),
                   {Cliente}));
}

// "PP" and the minute; a second partial payment within the same minute
// takes a suffix, so the document stays unique in the company.
QString DocumentoRestante(TDBContext Ctx, TDateTime Agora) {
    const QString base = QStringLiteral("PP") + FormatDateTime(QStringLiteral("ddmmyyhhnn"), Agora);
    TIBQuery q;
    q.SetDatabase(Ctx.Database);
    q.SetTransaction(Ctx.Transaction);
    q.SQL().SetText(QStringLiteral("select count(*) from contasreceber where acodempresa = :acodempresa and "
                                   "documento = :documento and desdobramento = 'A'"));
    QString doc = base;
    for (int n = 2;; ++n) {
        q.Close();
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q.ParamByName(QStringLiteral("documento")).SetAsString(doc);
        q.Open();
        if (q.Fields()[0].AsInteger() == 0) return doc;
        doc = base + QStringLiteral("-%1").arg(n);
    }
}

void LocalizarContaEmpresa(TContas& Contas, const QVariant& Conta) {
    if (Conta.isNull() || !Contas.FindByKey(Conta))
        throw uTypes::ERecNotFoundError(
            QString::fromUtf8("A conta dda empresa não foi informada. Verifique e tente novamente"));
}

// A movement of the company's account the settlement posts last.
struct TMovimentoEmpresa {
    bool Debito;
    QString Descricao;
    Currency Valor;
    QVariant Categoria;
};

}  // namespace uBaixaTodosRecebimentos_impl

using namespace uBaixaTodosRecebimentos_impl;

Currency TBaixaTodosRecebimentos::ValorPago(Currency Nominal, Currency Juros, Currency Multa, Currency Desconto,
                                            Currency Abatimento, Currency DescontoAdicional) {
    return Nominal + Juros + Multa - Desconto - Abatimento - DescontoAdicional;
}

void TBaixaTodosRecebimentos::Executar(const TztIBQuery& Consulta, const TParamBaixaTodos& P,
                                       const std::function<void(const QString&)>& Status, QString* Restante) {
    ExigirDireitoNomeado(QStringLiteral("BAIXARECEBIMENT"), &TPermissoes::PodeAcessar);
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    // Every station's settlements credit the same company account: its row
    // is waited for in the engine, and changed only by the last statements
    // before the commit, so a station holds it for a moment, not for the
    // whole settlement.
    IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoDisputada());
    sessao->StartTransaction();
    try {
        const TDBContext ctx = sessao->Contexto();
        std::vector<TMovimentoEmpresa> empresa;
        TContas contas(nullptr, ctx);
        contas.Direito = QStringLiteral("BAIXARECEBIMENT");
        TContasReceber titulos(nullptr, ctx);
        TztIBQuery qryTitulos;
        qryTitulos.SetDatabase(ctx.Database);
        qryTitulos.SetTransaction(ctx.Transaction);
        // The columns the settlement needs beyond the console's list (its own
        // list already names every other column of the title).
        qryTitulos.Campos = Consulta.Campos + QStringLiteral(", cr.lenviarconta, cr.categoria_id cr_categoria_id");
        qryTitulos.Tabelas = Consulta.Tabelas;
        qryTitulos.Condicoes.Assign(Consulta.Condicoes);
        qryTitulos.Distinto = Consulta.Distinto;
        // A distinct list may be ordered only by what it selects.
        qryTitulos.Ordem = Consulta.Distinto ? Consulta.Ordem : OrdemSemPercorrerIndice(Consulta.Ordem);
        qryTitulos.MontarSQL();
        qryTitulos.Params().AssignValues(const_cast<TztIBQuery&>(Consulta).Params());
        qryTitulos.Open();
        QString lista = QStringLiteral("Pagamento parcial referente ao(s) titulos:  ");
        for (qryTitulos.First(); !qryTitulos.Eof(); qryTitulos.Next()) {
            auto campo = [&](const char* Nome) -> TField& { return qryTitulos.FieldByName(QLatin1String(Nome)); };
            const QString doc = campo("documento").AsString();
            const QString parc = campo("desdobramento").AsString();
            const Currency N = campo("valor_nominal").AsCurrency();
            const Currency D = campo("desconto").AsCurrency();
            const Currency A = campo("vr_abatimento").AsCurrency();
            const Currency X = AplicarTaxa(N, P.Desconto, TRegraDinheiro::ABNT);
            int dias = 0;
            Currency J, M, aberto;
            TContasReceber::CalcularJurosMultaDoRegistro(qryTitulos, dias, J, M, aberto);
            const Currency pago = ValorPago(N, J, M, D, A, X);
            if (Status) Status(QStringLiteral("Aguarde, executando operação... ") +
                               Format(QStringLiteral("No Doc: %s/%s"), {doc, parc}));
            lista += doc + QStringLiteral("/") + parc + QStringLiteral(", ");
            // Settled or cancelled meanwhile (or shown by the search): left as it is.
            if (campo("status").AsString() != QLatin1String("A")) continue;
            const int cliente = campo("cliente_id").AsInteger();
            const QVariant obs = campo("observacao").Value();
            const bool enviar = campo("lenviarconta").AsString() != QLatin1String("F");
            {
                TClientes clientes(nullptr, ctx);
                LocalizarContaCliente(clientes, contas, cliente,
                                      QString::fromUtf8("Cliente não foi localizado. Verifique e tente novamente: "
                                                        "(Cód. Cliente: %d)"));
            }
            contas.Debitar(TextoMovimento(QStringLiteral("RC DOC ") + doc, doc, obs, P.Observacao, enviar), usuario, N,
                           P.DataBaixa, QVariant(), QVariant());
            LocalizarContaEmpresa(contas, P.Conta);
            const QString textoEmpresa = TextoMovimento(QStringLiteral("RC ") + doc, doc, obs, P.Observacao, enviar);
            empresa.push_back({false, textoEmpresa, N, campo("cr_categoria_id").Value()});
            if ((J + M).ToDouble() > Limiar) empresa.push_back({false, QString::fromUtf8("JRS/MLT DOC Nº") + doc, J + M, {}});
            if (D.ToDouble() > Limiar) empresa.push_back({true, QString::fromUtf8("DESC DOC Nº") + doc, D, {}});
            if (X.ToDouble() > Limiar) empresa.push_back({true, QString::fromUtf8("DESC ADIC DOC Nº") + doc, X, {}});
            if (A.ToDouble() > Limiar) empresa.push_back({true, QString::fromUtf8("ABAT DOC Nº") + doc, A, {}});
            titulos.FindByKey(campo("id").Value());
            titulos.Edit();
            titulos.SetValorPago(pago);
            titulos.SetDataPgto(QVariant::fromValue(P.DataBaixa));
            titulos.SetContaID(P.Conta);
            titulos.SetObservacao(textoEmpresa);
            titulos.SetSituacao(P.Situacao);
            titulos.SetStatus(QStringLiteral("B"));
            titulos.SetDesconto(D + X);
            titulos.SetObsAdicional(P.ObsAdicional);
            titulos.SetLancAutom(QStringLiteral("T"));
            titulos.SetDataHoraAtual(Now());
            titulos.Post();
            GravarLogSistemaNaTransacao(
                Format(QString::fromUtf8("Título CR Baixado (Opc. Baixar Todos): N° Doc: %s/%s Cliente: %.5d-%s  "
                                         "Valor: R$ %s de R$ %s"),
                       {doc, parc, cliente, campo("nome").AsString(), Dinheiro2(N), Dinheiro2(P.Total)}),
                7, *ctx.Transaction);
        }
        qryTitulos.Close();
        if ((P.Total - P.Pago).ToDouble() > Limiar) {
            if (Status) Status(QStringLiteral("Aguarde, gerando titulo parcial... "));
            const TDateTime agora = Now();
            const QString doc = DocumentoRestante(ctx, agora);
            const Currency valor = P.Total - P.Pago;
            titulos.FindByKey(QVariant());
            titulos.Append();
            titulos.SetCodEmpresa(CodigoEmpresaAtual());
            titulos.SetTipoDoc(QStringLiteral("O"));
            titulos.SetDocumento(doc);
            titulos.SetDesdobramento(QStringLiteral("A"));
            titulos.SetClienteId(P.ClienteId);
            titulos.SetEmitChqId(QVariant());
            titulos.SetBanco(QStringLiteral("001"));
            titulos.SetAgencia(QVariant());
            titulos.SetContaNo(QVariant());
            titulos.SetChequeNo(QVariant());
            titulos.SetDataEmissao(Date());
            titulos.SetDataVencto(DateOf(P.DataVencto));
            titulos.SetDataVenctoReal(TFeriados::ProximoDiaUtil(DateOf(P.DataVencto)));
            titulos.SetValorNominal(valor);
            titulos.SetValorOriginal(P.Total);
            titulos.SetObservacao(P.Observacao);
            titulos.SetObsAdicional(lista + QStringLiteral("\r") + QStringLiteral("Valor Total: ") + P.TotalTexto +
                                    QStringLiteral(" ") + P.ObsAdicional);
            titulos.SetCategoriaID(QVariant());
            titulos.SetVendaId(QVariant());
            titulos.SetParentID(QVariant());
            titulos.SetContaID(QVariant());
            titulos.SetStatus(QStringLiteral("A"));
            titulos.SetSituacao(QStringLiteral("O"));
            titulos.SetLancAutom(QStringLiteral("T"));
            titulos.SetDataHoraAtual(agora);
            titulos.Post();
            {
                TClientes clientes(nullptr, ctx);
                LocalizarContaCliente(clientes, contas, P.ClienteId,
                                      QString::fromUtf8("Cliente não localizado. Verifique e tente novamente: (Cód. "
                                                        "Cliente: %d)"));
            }
            contas.Creditar(QStringLiteral("Restante de PGTO Parcial ") + doc + QStringLiteral("/A"), usuario, valor,
                            Date(), QVariant(), QVariant());
            GravarLogSistemaNaTransacao(
                Format(QString::fromUtf8("Título CR Gerado (Opc. Baixar Todos): N° Doc: %s/A Cliente: %.5d-%s  Valor: "
                                         "R$ %s"),
                       {doc, P.ClienteId, P.NomeCliente, Dinheiro2(valor)}),
                2, *ctx.Transaction);
            if (Restante) *Restante = doc;
        }
        if (!empresa.empty()) {
            LocalizarContaEmpresa(contas, P.Conta);
            for (const TMovimentoEmpresa& m : empresa)
                if (m.Debito)
                    contas.Debitar(m.Descricao, usuario, m.Valor, P.DataBaixa, QVariant(), m.Categoria);
                else
                    contas.Creditar(m.Descricao, usuario, m.Valor, P.DataBaixa, QVariant(), m.Categoria);
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}
