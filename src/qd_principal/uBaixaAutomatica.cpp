#include "uBaixaAutomatica.h"

#include "fmCustomMain.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmBaseTitutos.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <uAppCore.h>
#include <ztDialogs.h>

#include <MessageHook.h>

namespace uBaixaAutomatica_impl {

// The receivables object the settlement writes through: the title base on
// CONTASRECEBER, found by ID.
class TTitulosReceber : public TBaseTitulos {
public:
    explicit TTitulosReceber(TDBContext Ctx) : TBaseTitulos(nullptr, Ctx) {}
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("ID"), Key); }
    bool FindAll(const QString& Ordem, int) override { return AbrirTodos(Ordem); }
    bool CheckExist(const QVariant& Key) override {
        return ExisteChave(QStringLiteral("CONTASRECEBER"), QStringLiteral("ID"), Key);
    }
};

void Depurar(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

// "RC <doc>:<observação>" when the station puts observations into account
// texts and the title has one; Padrao otherwise. "* " marks a title the
// customer's statement leaves out.
QString TextoMovimento(const QString& Padrao, const QString& Doc, const QVariant& Observacao, bool EnviarConta) {
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas() && !Observacao.isNull();
    const QString texto = comObs ? QStringLiteral("RC ") + Doc + QStringLiteral(":") + Observacao.toString() : Padrao;
    return EnviarConta ? texto : QStringLiteral("* ") + texto;
}

const QString SemContaBaixa = QString::fromUtf8(
    "Há títulos vencidos para baixa automática, mas nenhuma conta para a baixa está configurada (ou ela não existe "
    "mais, ou é de outra empresa). Nenhum título foi baixado: informe a conta da baixa automática nas configurações do sistema.");

}  // namespace uBaixaAutomatica_impl

using namespace uBaixaAutomatica_impl;

TBaixaAutomatica::TBaixaAutomatica() {
    qryTitulos.setObjectName(QStringLiteral("qryTitulos"));
    qryTitulos.SetDatabase(&Connection->GetDatabase());
    qryTitulos.SetTransaction(&Connection->GetTransaction());
}

QStringList TBaixaAutomatica::TiposDoc(const QString& ATiposDoc) {
    QStringList Lista;
    for (const QChar c : ATiposDoc.trimmed()) Lista.append(QStringLiteral("'") + c + QStringLiteral("'"));
    return Lista;
}

// The type letters come from the settings row: each goes in a parameter of
// its own instead of the quoted list.
void TBaixaAutomatica::AbrirTitulos() {
    const QStringList Lista = TiposDoc(Config->GetTiposDoc());
    qryTitulos.Close();
    qryTitulos.Campos = QStringLiteral(
        "ID, DOCUMENTO, DESDOBRAMENTO, DATA_VENCTO, VALOR_NOMINAL, OBSERVACAO, CLIENTE_ID, LENVIARCONTA");
    qryTitulos.Tabelas = QStringLiteral("CONTASRECEBER");
    qryTitulos.Condicoes.Clear();
    qryTitulos.Condicoes.Add(QStringLiteral("DATA_VENCTO < :DATA_VENCTO"));
    qryTitulos.Condicoes.Add(QStringLiteral("STATUS = 'A'"));
    // The company's own titles: another company's settle into its own account.
    qryTitulos.Condicoes.Add(QStringLiteral("ACODEMPRESA = :ACODEMPRESA"));
    QStringList marcadores;
    for (int i = 0; i < Lista.size(); ++i) marcadores.append(QStringLiteral(":TIPO_DOC%1").arg(i));
    if (!Lista.isEmpty())
        qryTitulos.Condicoes.Add(QStringLiteral("TIPO_DOC IN (") + marcadores.join(QLatin1Char(',')) +
                                 QStringLiteral(")"));
    qryTitulos.MontarSQL();
    qryTitulos.ParamByName(QStringLiteral("DATA_VENCTO")).SetAsDate(IncDay(Date(), -Config->GetDiasBxAuto()));
    qryTitulos.ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    for (int i = 0; i < Lista.size(); ++i)
        qryTitulos.ParamByName(QStringLiteral("TIPO_DOC%1").arg(i)).SetAsString(Lista[i].mid(1, 1));
    qryTitulos.Open();
}

bool TBaixaAutomatica::ContaBaixaExiste(const QVariant& ContaID) {
    if (ContaID.isNull()) return false;
    // Another company's account is not this company's to put money in.
    TContas contas;
    return contas.FindByKey(ContaID) &&
           contas.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() == CodigoEmpresaAtual();
}

void TBaixaAutomatica::Executar() {
    Depurar(QString::fromUtf8("Verificando títulos para baixa automática..."));
    AbrirTitulos();
    if (qryTitulos.IsEmpty()) {
        qryTitulos.Close();
        return;
    }
    // Settling without the account would take the money out of every
    // customer's account and put it nowhere.
    const QVariant contaBaixa = Config->GetBxContaId();
    if (!ContaBaixaExiste(contaBaixa)) {
        qryTitulos.Close();
        Depurar(QString::fromUtf8("Baixa automática recusada: conta da baixa não configurada"));
        MostrarAviso(SemContaBaixa);
        return;
    }
    ExibirPopupAviso(QStringLiteral("Atenção! Existem titulos em aberto para hoje!"));
    const bool sim =
        MessageBox(QString::fromUtf8("Há titulos a receber para baixar hoje. Deseja baixá-los automaticamente?"),
                   QStringLiteral("Baixa de Titulos"), MB_YESNO | MB_ICONQUESTION) == IDYES;
    Depurar(sim ? QString::fromUtf8("Confirmado a baixa de títulos...")
                : QString::fromUtf8("Baixa de títulos não confirmada pelo usuário"));
    if (!sim) {
        qryTitulos.Close();
        return;
    }
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) {
        Depurar(QString::fromUtf8("Baixa automática não autorizada"));
        qryTitulos.Close();
        return;
    }
    Baixar(contaBaixa);
}

void TBaixaAutomatica::Baixar(const QVariant& ContaID) {
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        TContas contas(nullptr, sessao->Contexto());
        contas.Direito = QStringLiteral("BAIXARECEBIMENT");
        TTitulosReceber titulos(sessao->Contexto());
        for (qryTitulos.First(); !qryTitulos.Eof(); qryTitulos.Next()) {
            const QString doc = qryTitulos.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
            const Currency valor = qryTitulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
            const QVariant obs = qryTitulos.FieldByName(QStringLiteral("OBSERVACAO")).Value();
            const bool enviar =
                qryTitulos.FieldByName(QStringLiteral("LENVIARCONTA")).AsString() != QStringLiteral("F");
            QVariant contaCliente;
            {
                TClientes clientes(nullptr, sessao->Contexto());
                if (clientes.FindByKey(qryTitulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value()))
                    clientes.GetContaID(contaCliente);
            }
            if (contas.FindByKey(contaCliente))
                contas.Debitar(TextoMovimento(QStringLiteral("RC DOC ") + doc, doc, obs, enviar), usuario, valor, Now(),
                               QVariant(), QVariant());
            if (contas.FindByKey(ContaID))
                contas.Creditar(TextoMovimento(QStringLiteral("RC ") + doc, doc, obs, enviar), usuario, valor, Now(),
                                QVariant(), QVariant());
            titulos.FindByKey(qryTitulos.FieldByName(QStringLiteral("ID")).Value());
            titulos.Edit();
            titulos.SetValorPago(valor);
            titulos.SetDataPgto(ToQDate(Date()));
            titulos.SetContaID(ContaID);
            titulos.SetSituacao(QStringLiteral("O"));
            titulos.SetStatus(QStringLiteral("B"));
            titulos.SetLancAutom(QStringLiteral("T"));
            titulos.SetDataHoraAtual(Now());
            titulos.Post();
        }
        sessao->Commit();
    } catch (const Exception&) {
        sessao->Rollback();
        qryTitulos.Close();
        throw;
    }
    qryTitulos.Close();
}
