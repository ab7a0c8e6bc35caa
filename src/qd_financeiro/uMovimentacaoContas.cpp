#include "uMovimentacaoContas.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <IBDatabase.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>
#include <uTrabalhoNaSessao.h>
#include <ztFunc.h>

#include <QMultiHash>
#include <QScopeGuard>
#include <QSet>

namespace uMovimentacaoContas_impl {

// How a movement of Valor changes the account's balance: a debit account
// rises on a deposit and on the receiving side of a transfer.
Currency Variacao(TContas& Conta, TOperacaoConta Operacao, bool Destino, Currency Valor) {
    if (Operacao == ocRetirada) return -Valor;
    if (Operacao == ocDeposito) return Valor;
    const bool debito = Conta.GetTipo() == tcDebito;
    return (debito != Destino) ? -Valor : Valor;
}

// Past the limit only: a balance the account refuses anyway (negative where
// not allowed) is left to TContas' own message.
bool ExcedeLimite(TContas& Conta, Currency Variacao) {
    if (Conta.MovimentoPermitido(Variacao)) return false;
    Conta.DesligarVerificacaoLimite();
    const bool semLimite = Conta.MovimentoPermitido(Variacao);
    Conta.LigarVerificacaoLimite();
    return semLimite;
}

// The screen lists the company's own accounts only; a caller that never
// passed through it (a batch, a second station, a stale id) must still not
// move another company's money.
void ExigirContaDaEmpresa(TContas& Conta) {
    if (Conta.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual())
        throw EContaError(QString::fromUtf8("A conta %1 pertence a outra empresa e não pode ser movimentada aqui.")
                              .arg(Conta.GetNome()));
}

void ValidarConta(TContas& Conta, TDateTime Data) {
    ExigirContaDaEmpresa(Conta);
    if (Conta.GetVinculo() != 0)
        throw EContaError(QString::fromUtf8("Não é possivel movimentar uma conta vinculada"));
    if (DateOf(Data) < DateOf(Conta.GetDataCriacao()))
        throw EContaError(QString::fromUtf8("A data da Movimentação é anterior a data da criação da conta."));
}

}  // namespace uMovimentacaoContas_impl

using namespace uMovimentacaoContas_impl;

void GravarNaSessao(IConnectionSession& Sessao, const std::function<void()>& Trabalho) {
    if (!Sessao.GetTransaction().InTransaction()) Sessao.StartTransaction();
    GravarNaSessao(&Sessao, Trabalho);
}

QString NomeOperacaoConta(TOperacaoConta Operacao) {
    switch (Operacao) {
        case ocRetirada: return QStringLiteral("Retirada");
        case ocDeposito: return QStringLiteral("Deposito");
        case ocTransferencia: break;
    }
    return QString::fromUtf8("Tranferência");
}

bool UsuarioPodeAbrirGrupo(TContas& Contas, const QVariant& GrupoID, int Usuario, bool Supervisor) {
    if (Supervisor || GrupoID.isNull()) return true;
    return Contas.FindByKey(GrupoID) && Contas.UsuarioTemAcesso(Usuario);
}

Currency SaldoConsolidado(TDBContext Ctx, int Grupo, const QString& Empresa,
                          const std::function<bool(int)>& PodeAbrir) {
    struct TNo {
        int Id;
        bool Grupo;
        Currency Saldo;
    };
    QMultiHash<int, TNo> filhos;
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select c.ID, c.TIPO, c.GRUPO_ID, coalesce(c.SALDO, 0) SALDO from GET_RAMIFICACAO_CONTAS(:grupo) r join CONTAS "
        "c on c.ID = r.ID where c.ACODEMPRESA = :empresa and c.ID <> :grupo"));
    q->ParamByName(QStringLiteral("grupo")).SetAsInteger(Grupo);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        filhos.insert(q->FieldByName(QStringLiteral("GRUPO_ID")).AsInteger(),
                      {q->FieldByName(QStringLiteral("ID")).AsInteger(),
                       q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed() == u"G",
                       q->FieldByName(QStringLiteral("SALDO")).AsCurrency()});
    Currency total;
    QList<int> abertos{Grupo};
    QSet<int> vistos{Grupo};  // a cycle made by hand is walked once
    while (!abertos.isEmpty()) {
        const int grupo = abertos.takeLast();
        for (auto it = filhos.constFind(grupo); it != filhos.cend() && it.key() == grupo; ++it) {
            const TNo& no = it.value();
            if (!no.Grupo)
                total += no.Saldo;
            else if (!vistos.contains(no.Id) && (!PodeAbrir || PodeAbrir(no.Id))) {
                vistos.insert(no.Id);
                abertos.append(no.Id);
            }
        }
    }
    return total;
}

bool UsuarioPodeAbrirConta(TDBContext Ctx, int ContaID, int Usuario, bool Supervisor) {
    TContas conta(nullptr, Ctx);
    if (!conta.FindByKey(ContaID) || conta.IsEmpty()) return false;
    if (conta.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual()) return false;
    const QVariant grupo = conta.FieldByName(QStringLiteral("GRUPO_ID")).AsVariant();
    return UsuarioPodeAbrirGrupo(conta, VarIsNull(grupo) ? QVariant() : grupo, Usuario, Supervisor);
}

void LancarMovimentoConta(TContas& Conta, TContas* Destino, const TMovimentoConta& M, int Usuario,
                          const TAutorizarLimite& AutorizarLimite) {
    ExigirDireitoNomeado(QStringLiteral("CONTAS"), &TPermissoes::PodeAcessar);
    Conta.Direito = QStringLiteral("CONTAS");
    const Currency valor = ArredondarDinheiroMeioAcima(M.Valor, 2);
    ValidarConta(Conta, M.Data);
    TContas* destino = M.Operacao == ocTransferencia ? Destino : nullptr;
    if (M.Operacao == ocTransferencia) {
        Assert(destino != nullptr, QStringLiteral("LancarMovimentoConta: a transfer needs its destination"));
        ExigirContaDaEmpresa(*destino);
        if (DateOf(M.Data) < DateOf(destino->GetDataCriacao()))
            throw EContaError(QString::fromUtf8("A data da Movimentação é anterior a data da criação da conta."));
    }
    bool excede = ExcedeLimite(Conta, Variacao(Conta, M.Operacao, false, valor));
    if (destino) excede = ExcedeLimite(*destino, Variacao(*destino, M.Operacao, true, valor)) || excede;
    // Released, the limit is off for this movement only.
    const bool liberado = excede && AutorizarLimite && AutorizarLimite();
    const auto religar = qScopeGuard([&] {
        Conta.LigarVerificacaoLimite();
        if (destino) destino->LigarVerificacaoLimite();
    });
    if (liberado) {
        Conta.DesligarVerificacaoLimite();
        if (destino) destino->DesligarVerificacaoLimite();
    }
    switch (M.Operacao) {
        case ocRetirada:
            Conta.Debitar(M.Descricao, Usuario, valor, M.Data, M.FormaPgto, M.Categoria);
            break;
        case ocDeposito:
            Conta.Creditar(M.Descricao, Usuario, valor, M.Data, M.FormaPgto, M.Categoria);
            break;
        case ocTransferencia:
            Conta.Transferir(*destino, M.Descricao, valor, M.Data, Usuario);
            break;
    }
}

bool ExcluirContaComAuditoria(TContas& Conta, TIBTransaction& Transacao) {
    const int id = Conta.GetID();
    GravarLogSistemaNaTransacao(QStringLiteral("Conta Excluida: ") + QString::number(id) + QStringLiteral(" - ") +
                                    Conta.GetNome() + QStringLiteral(" / ") + QStringLiteral("Saldo Atual: R$ ") +
                                    FormatarNumero(2, Conta.GetSaldo().ToDouble()),
                                3, Transacao);
    Conta.Delete();
    return !Conta.CheckExist(id);
}

Currency TLinhaExtrato::Depositos() const {
    const Currency v = Valor < Currency() ? -Valor : Valor;
    if (Operacao == QLatin1String("R")) return v;
    if (Operacao == QLatin1String("D")) return {};
    return Valor.ToDouble() > 0.0001 ? v : Currency();
}

Currency TLinhaExtrato::Retiradas() const {
    const Currency v = Valor < Currency() ? -Valor : Valor;
    if (Operacao == QLatin1String("R")) return {};
    if (Operacao == QLatin1String("D")) return v;
    return Valor.ToDouble() > 0.0001 ? Currency() : v;
}

namespace uMovimentacaoContas_impl {

IConsultaPtr ConsultaExtrato(TDBContext Ctx, const QString& Sql, int ContaID, TDateTime DataIni, TDateTime DataFin) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(ContaID);
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DateOf(DataIni));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    return q;
}

TLinhaExtrato LinhaExtrato(IConsulta& Q) {
    return {Q.FieldByName(QStringLiteral("DATAHORA")).AsDateTime(), Q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
            Q.FieldByName(QStringLiteral("OPERACAO")).AsString().trimmed(),
            Q.FieldByName(QStringLiteral("VALOR")).AsCurrency(), Q.FieldByName(QStringLiteral("SALDO")).AsCurrency()};
}

}  // namespace uMovimentacaoContas_impl

QList<TLinhaExtrato> ExtratoConta(TDBContext Ctx, int ContaID, TDateTime DataIni, TDateTime DataFin) {
    using namespace uMovimentacaoContas_impl;
    IConsultaPtr q = ConsultaExtrato(Ctx,
                                     QStringLiteral("select datahora, descricao, valor, saldo, operacao "
                                                    "from sp_get_mov_contas(:conta_id, :dt_ini, :dt_fin)"),
                                     ContaID, DataIni, DataFin);
    q->Open();
    QList<TLinhaExtrato> linhas;
    for (q->First(); !q->Eof(); q->Next()) linhas.append(LinhaExtrato(*q));
    return linhas;
}

QList<TLinhaExtrato> ExtratoContaRecente(TDBContext Ctx, int ContaID, TDateTime DataIni, TDateTime DataFin,
                                         int Limite, bool& Mais) {
    using namespace uMovimentacaoContas_impl;
    // One row more than asked tells whether older ones remain.
    IConsultaPtr q = ConsultaExtrato(Ctx,
                                     QStringLiteral("select first (:n) datahora, descricao, valor, saldo, operacao "
                                                    "from sp_get_mov_contas_recentes(:conta_id, :dt_ini, :dt_fin)"),
                                     ContaID, DataIni, DataFin);
    q->ParamByName(QStringLiteral("n")).SetAsInteger(Limite + 1);
    q->Open();
    QList<TLinhaExtrato> linhas;
    for (q->First(); !q->Eof() && linhas.size() < Limite; q->Next()) linhas.prepend(LinhaExtrato(*q));
    Mais = !q->Eof();
    return linhas;
}
