#include "uCreditoCliente.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConsulta.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>

#include <MessageHook.h>

namespace uCreditoCliente_impl {

TAutorizarSupervisor& GanchoSupervisor() {
    static TAutorizarSupervisor f;
    return f;
}

TAprovarCredito& GanchoAprovacao() {
    static TAprovarCredito f;
    return f;
}

TAnaliseCredito Recusar(TCampoCredito Campo, const QString& Mensagem) { return {false, Mensagem, Campo}; }

QString Digitos(const QString& Documento) {
    QString digitos;
    for (QChar c : Documento)
        if (c.isDigit()) digitos += c;
    return digitos;
}

// The situation of Codigo as customer or as cheque issuer; a bad one asks
// whether to go on, and going on needs a supervisor.
bool SituacaoAceita(const TDBContext& Ctx, const QVariant& Codigo, bool Emitente, const TPergunta& Pergunta) {
    TClientes clientes(nullptr, Ctx);
    if (!clientes.FindByKey(Codigo) && !clientes.CheckExist(Codigo)) return true;
    int dias = 0, atraso = 0, protesto = 0, advogado = 0, devolvidos = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    if (clientes.VerificarSituacaoCredito(Emitente, dias, atraso, protesto, advogado, devolvidos, s1, s2, s3, s4, s5))
        return true;
    QList<TVarRec> args{Emitente ? QStringLiteral("Emitente") : QStringLiteral("Cliente"), dias, atraso, protesto,
                        advogado, devolvidos};
    const int contagens[] = {s1, s2, s3, s4, s5};
    for (int n = 1; n <= 5; ++n) args << (Config ? Config->GetSituacao(n) : QString()) << contagens[n - 1];
    const QString texto = Format(
        QString::fromUtf8("O %s não está em boa situação com a empresa:\r\nDias de Atraso: %d\r\nTitulos em Atraso: "
                          "%d\r\nTitulos em Protesto: %d\r\nTitulos em Advogado: %d\r\nCheques Devolvidos: %d \r\n"
                          "%s: %d \r\n%s: %d \r\n%s: %d \r\n%s: %d \r\n%s: %d \r\nConfirma?"),
        args);
    if (Perguntar(Pergunta, texto, QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING) != IDYES) return false;
    QString supervisor;
    return GanchoSupervisor() && GanchoSupervisor()(supervisor, false);
}

}  // namespace uCreditoCliente_impl

using namespace uCreditoCliente_impl;

void DefinirAutorizarSupervisorCredito(TAutorizarSupervisor Autorizar) { GanchoSupervisor() = std::move(Autorizar); }

void DefinirAprovarCredito(TAprovarCredito Aprovar) { GanchoAprovacao() = std::move(Aprovar); }

int NovoIdTitulo(IConnectionSession& Sessao) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select gen_id(CR_IDGEN, 1) from rdb$database"));
    q->Open();
    return q->Fields()[0].AsInteger();
}

QVariant ClientePorDocumento(IConnectionSession& Sessao, const QString& Documento, bool CNPJ) {
    const QString digitos = Digitos(Documento);
    TClientes clientes(nullptr, Sessao.Contexto());
    if (CNPJ ? clientes.FindByCNPJ(digitos) : clientes.FindByCPF(digitos)) return clientes.GetCodigo();
    return {};
}

QVariant CadastrarEmitenteCheque(IConnectionSession& Sessao, const QString& Documento, bool CNPJ, const QString& Nome,
                                 const QString& Fone) {
    const QString digitos = Digitos(Documento);
    TClientes clientes(nullptr, Sessao.Contexto());
    try {
        clientes.FindByKey(QVariant());
        clientes.Insert();
        clientes.SetNome(Nome.toUpper());
        clientes.SetApelido(Nome.toUpper().left(30));
        clientes.SetFone(Fone);
        // The digits, as the look-up compares them: the text as typed
        // ("529.982.247-25") would never be found again, and the next cheque
        // of the same issuer would register him twice.
        if (CNPJ)
            clientes.SetCGC(digitos);
        else
            clientes.SetCPF(digitos);
        clientes.SetTipo(CNPJ ? QStringLiteral("J") : QStringLiteral("F"));
        clientes.SetTipoCadastro(QStringLiteral("Q"));
        clientes.Post();
        Sessao.CommitRetaining();
    } catch (...) {
        Sessao.RollbackRetaining();
        throw;
    }
    return clientes.GetCodigo();
}

QString NomeDoCliente(const QVariant& Codigo) {
    QString nome;
    if (!VarIsNull(Codigo) && !VarToStr(Codigo).trimmed().isEmpty()) TClientes::ObterNome(int(VarToInt(Codigo)), nome);
    return nome;
}

int CodigoUsuarioAtual() { return UsuarioLogado ? int(VarToInt(UsuarioLogado->GetCodigo())) : 0; }

TAnaliseCredito AnalisarCreditoCliente(IConnectionSession& Sessao, const QVariant& Cliente, const QVariant& Emitente,
                                       bool Cheque, Currency Valor, const TPergunta& Pergunta) {
    if (VarIsNull(Cliente) || VarToStr(Cliente).trimmed().isEmpty())
        return Recusar(ccCliente, QStringLiteral("Indique o cliente devedor desta conta"));
    const TDBContext ctx = Sessao.Contexto();
    const bool controlar = Config && Config->GetControlarCredito();
    if (controlar) {
        TContas contas(nullptr, ctx);
        if (contas.FindByCliente(Cliente)) {
            if (contas.GetBloqueada()) return Recusar(ccNenhum, QStringLiteral("Conta bloqueada. Motivo: ") + contas.GetMotivo());
            if (!contas.MovimentoPermitido(Valor)) return Recusar(ccNenhum, QStringLiteral("Limite estourado"));
        } else if (UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("APROVARCRED"))) {
            Currency limite;
            QVariant grupo;
            if (!GanchoAprovacao() || !GanchoAprovacao()(limite, grupo))
                throw uAppCore::EValidationError(QString::fromUtf8("Crédito não aprovado"));
            const int codigo = VarToInt(Cliente);
            try {
                contas.CriarConta(Format(QStringLiteral("C/%.4d"), {codigo}), QString::number(codigo), Date(), Currency(),
                                  false, true, limite, limite > Currency(), grupo);
                contas.VincularCliente(codigo);
                Sessao.CommitRetaining();
            } catch (...) {
                Sessao.RollbackRetaining();
                throw;
            }
        } else {
            return Recusar(ccCliente, QString::fromUtf8("Ainda não foi aprovado o crédito deste cliente"));
        }
        if (!SituacaoAceita(ctx, Cliente, false, Pergunta)) return Recusar(ccNenhum, {});
    }
    if (Cheque) {
        if (VarIsNull(Emitente) || VarToStr(Emitente).trimmed().isEmpty())
            return Recusar(ccEmitente, QStringLiteral("Indique o emitente deste cheque"));
        if (controlar && VarToStr(Emitente) != VarToStr(Cliente) && !SituacaoAceita(ctx, Emitente, true, Pergunta))
            return Recusar(ccNenhum, {});
    }
    return {};
}
