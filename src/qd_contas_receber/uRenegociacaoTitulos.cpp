#include "uRenegociacaoTitulos.h"

#include "uCreditoCliente.h"

#include <DB.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmContasContabeis.h>
#include <dmContasReceber.h>
#include <dmFeriados.h>
#include <uAppCore.h>
#include <uQD_Classes.h>
#include <uQD_Proc.h>

namespace Renegociacao {

namespace {

QString Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QLatin1String(Nome)).AsString().trimmed(); }

QString Dinheiro2(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

// A text cut to the width of its column: the remark lists every document and
// may outgrow it; the log lines keep each one whole.
QString NaColuna(const QString& Texto, int Tamanho) { return Texto.left(Tamanho); }

}  // namespace

TDateTime Vencimento(TFrequenciaRenegociacao Frequencia, TDateTime Vencto, int Indice, int Dias) {
    switch (Frequencia) {
        case frQuinzenal: {
            if (Indice % 2 == 1) return IncMonth(Vencto, (Indice + 1) / 2);
            const int dias = DaysInMonth(Vencto);
            const TDateTime base(Vencto.Value() + (DayOf(Vencto) + 15 > dias ? dias - 15 : 15));
            return IncMonth(base, Indice / 2);
        }
        case frMensal: return Indice == 0 ? Vencto : IncMonth(Vencto, Indice);
        case frOutro: return TDateTime(Vencto.Value() + double(Dias) * (Indice + 1));
        case frUnico: break;
    }
    return Vencto;
}

QList<Currency> Dividir(Currency Valor, int Parcelas) {
    if (Parcelas < 1)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe o número de parcelas: 1 ou mais."));
    QList<Currency> parcelas;
    if (Valor < Currency()) {
        for (int i = 0; i < Parcelas; ++i) parcelas << Currency();
        return parcelas;
    }
    const Currency um = Currency::FromUnits(10000), n = Currency::FromUnits(10000LL * Parcelas);
    Currency p = Proporcao(Valor, um, n, TRegraDinheiro::ABNT);
    if (p * qint64(Parcelas) > Valor) p = Proporcao(Valor, um, n, TRegraDinheiro::Truncar);
    Currency dado;
    for (int i = 0; i < Parcelas - 1; ++i) {
        parcelas << p;
        dado = dado + p;
    }
    parcelas << Valor - dado;
    return parcelas;
}

QString Desdobramento(int Indice) {
    QString letras;
    for (int i = Indice; i >= 0; i = i / 26 - 1) letras.prepend(QChar(u'A' + i % 26));
    return letras;
}

Currency JurosDaSelecao(TDataSet& Titulos, double TaxaMensal) {
    Currency juros;
    if (TaxaMensal == 0) return juros;
    const TDateTime hoje = Date();
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const TField& vencto = Titulos.FieldByName(QStringLiteral("DATA_VENCTO_REAL"));
        if (vencto.IsNull() || DateOf(vencto.AsDateTime()).Value() > hoje.Value()) continue;
        const int dias = int(hoje.Value() - DateOf(vencto.AsDateTime()).Value());
        const Currency nominal = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
        juros = ArredondarDinheiroMeioAcima(
            juros + AplicarTaxa(nominal, TaxaMensal * 0.01 / 30 * dias, TRegraDinheiro::MeioAcima, 4), 2);
    }
    return juros;
}

Currency MultaSobre(Currency Total, double Percentual) {
    return Percentual == 0 ? Currency() : AplicarPercentual(Total, Percentual, TRegraDinheiro::MeioAcima, 2);
}

Currency Saldo(Currency Total, double Desconto, Currency Juros, Currency Multa) {
    return Juros + Total + Multa - AplicarTaxa(Total, Desconto, TRegraDinheiro::MeioAcima, 2);
}

void Executar(TDataSet& Titulos, const TParametrosRenegociacao& P, IConnectionSession& Sessao,
              const std::function<void(const QString&)>& Progresso) {
    const TDBContext ctx = Sessao.Contexto();
    TClientes clientes(nullptr, ctx);
    if (!clientes.FindByKey(P.ClienteId))
        throw uQD_Classes::EValidationError(
            Format(QString::fromUtf8("Cadastro do cliente não localizado. Cód. Cliente: %d"), {P.ClienteId}));
    QVariant contaId;
    clientes.GetContaID(contaId);
    if (VarIsNull(contaId)) throw uQD_Classes::EValidationError(QStringLiteral("O cliente ainda não tem conta"));
    TContas contas(nullptr, ctx);
    contas.Direito = QStringLiteral("CONRECEBIMENTOS");
    if (!contas.FindByKey(contaId))
        throw uQD_Classes::EValidationError(
            Format(QString::fromUtf8("Conta do Cliente não localizada. Conta Id: %d"), {VarToInt(contaId)}));
    const QString nomeCliente = clientes.GetNome();

    // The customer's account pays for what is cancelled: a title of someone
    // else (not one of the customer's agreement members) would be cancelled
    // on another's account.
    QString listaCancelados;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        if (Campo(Titulos, "STATUS") != QLatin1String("A")) continue;
        const int cliente = Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger();
        const int pai = Titulos.FieldByName(QStringLiteral("CLIENTE_PAI")).AsInteger();
        if (cliente != P.ClienteId && pai != P.ClienteId)
            throw uAppCore::EValidationError(
                QString::fromUtf8("O título %1/%2 é de outro cliente (%3). Pesquise só os títulos do cliente %4 e "
                                  "tente novamente.")
                    .arg(Campo(Titulos, "DOCUMENTO"), Campo(Titulos, "DESDOBRAMENTO"), Campo(Titulos, "NOME"))
                    .arg(P.ClienteId));
        listaCancelados += Campo(Titulos, "DOCUMENTO") + u'/' + Campo(Titulos, "DESDOBRAMENTO") + QStringLiteral(", ");
    }

    QList<TParcelaRenegociacao> novos;
    if (P.Manual) {
        novos = P.Cheques;
    } else {
        const int n = P.Frequencia == frUnico ? 1 : P.Parcelas;
        const QList<Currency> valores = Dividir(P.Restante, n);
        for (int i = 0; i < n; ++i)
            novos << TParcelaRenegociacao{Vencimento(P.Frequencia, DateOf(P.Vencto), i, P.Dias), valores[i]};
    }
    if (novos.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não há parcelas para os novos títulos. Lance as parcelas e tente novamente."));
    if (novos.size() > 26 * 27)
        throw uAppCore::EValidationError(QString::fromUtf8("O número de parcelas não pode passar de %1.").arg(26 * 27));

    const bool ledger = Config && Config->GetCodCliente() == 4 && !P.Manual;
    const QVariant contaContabil = ledger ? QVariant(TContasContabeis::ObterIDPorCICC(QStringLiteral("4.1.02"))) : QVariant();
    // One document for the whole renegotiation: the instalment letters tell its titles apart.
    const QString documento = QStringLiteral("RN") + FormatDateTime(QStringLiteral("ddmmyyhhnnss"), Now());
    QString gerados = P.ObsNovos + QStringLiteral(" / COMPLEMENTO: DOCUMENTOS GERADOS A PARTIR DE RE-NEGOCIACAO: ");
    const int usuario = CodigoUsuarioAtual();
    TIBTransaction& transacao = Sessao.GetTransaction();
    for (int i = 0; i < novos.size(); ++i) {
        TContasReceber cr(nullptr, ctx);
        cr.FindByKey(QVariant());
        cr.Append();
        const QString desd = Desdobramento(i);
        cr.SetTipoDoc(P.TipoDoc);
        cr.SetDocumento(documento);
        cr.SetDesdobramento(desd);
        cr.SetClienteId(P.ClienteId);
        cr.SetBanco(QStringLiteral("001"));
        cr.SetDataEmissao(DateOf(P.Emissao));
        const TDateTime vencto = DateOf(novos[i].Vencto);
        cr.SetDataVencto(vencto);
        cr.SetDataVenctoReal(TFeriados::ProximoDiaUtil(TDateTime(vencto.Value() - 1)));
        cr.SetValorNominal(novos[i].Valor);
        cr.SetValorOriginal(novos[i].Valor);
        cr.SetObservacao(QStringLiteral("DOC. REF. A RE-NEGOCIACAO DE DEBITO"));
        cr.SetObsAdicional(NaColuna(QStringLiteral("DOCUMENTOS CANCELADOS PARA RE-NEGOCIACAO: ") + listaCancelados, 1000));
        cr.SetLancAutom(QStringLiteral("T"));
        cr.SetDataHoraAtual(Now());
        if (ledger) cr.SetContaCredID(contaContabil);
        gerados += documento + u'/' + desd + QStringLiteral(", ");
        cr.Post();
        contas.Creditar(QString::fromUtf8("Titulos referente a re-negociação de dívida: ") + documento + u'/' + desd,
                        usuario, novos[i].Valor, Now(), QVariant(), QVariant());
        const QString modelo =
            P.Frequencia == frUnico && !P.Manual
                ? QString::fromUtf8("Título CR Gerado (Opc. re-negociação de titulos): N° Doc: %s cliente: %.5d-%s Valor: R$ %s")
                : QString::fromUtf8("Título CR Gerado (Opc. re-negociação de titulos): N° Doc: %s Cliente: %.5d-%s  Valor: R$ %s");
        GravarLogSistemaNaTransacao(
            Format(modelo, {documento + u'/' + desd, P.ClienteId, nomeCliente, Dinheiro2(novos[i].Valor)}), 2, transacao);
    }

    const QString remark = NaColuna(P.ObsCancelados + QStringLiteral(" - ") + P.ObsAdicionalCancelados +
                                        QStringLiteral(" - ") + gerados,
                                    1000);
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString doc = Campo(Titulos, "DOCUMENTO"), desd = Campo(Titulos, "DESDOBRAMENTO");
        if (Progresso) Progresso(doc + u'/' + desd);
        if (Campo(Titulos, "STATUS") != QLatin1String("A")) continue;
        const Currency valor = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
        const bool enviar = Titulos.FieldByName(QStringLiteral("LENVIARCONTA")).AsString() != QLatin1String("F");
        const QString descricao =
            (enviar ? QString() : QStringLiteral("* ")) + QStringLiteral("CANC REF. RE-NEGOCIACAO: DOC No.") + doc;
        contas.Debitar(descricao, usuario, valor, Now(), QVariant(), QVariant());
        TContasReceber cr(nullptr, ctx);
        if (!cr.FindByKey(Titulos.FieldByName(QStringLiteral("ID")).Value()))
            throw uAppCore::EValidationError(
                QString::fromUtf8("O título %1/%2 não foi encontrado na empresa atual.").arg(doc, desd));
        cr.Edit();
        cr.SetSituacao(P.Situacao);
        cr.SetStatus(QStringLiteral("C"));
        cr.SetObservacao(NaColuna(descricao, 500));
        cr.SetObsAdicional(remark);
        cr.SetLancAutom(QStringLiteral("T"));
        cr.SetDataHoraAtual(Now());
        cr.Post();
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8("Título CR Cancelado (Opc. Re-negociação de titulos): N° Doc: %s/%s Cliente: %.5d-%s  "
                                     "Valor: R$ %s de R$ %s"),
                   {doc, desd, Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger(), Campo(Titulos, "NOME"),
                    Dinheiro2(valor), Dinheiro2(P.ValorTotal)}),
            6, transacao);
    }
}

}  // namespace Renegociacao
