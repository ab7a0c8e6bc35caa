#include "uCreditoClienteTela.h"

#include "fmDlgCadCliCheque.h"

#include <MessageHook.h>
#include <DB.h>
#include <Variants.h>
#include <ztDBUtils.h>
#include <uCreditoCliente.h>
#include <ztDialogs.h>

#include <QWidget>

QVariant EmitentePorDocumento(IConnectionSession& Sessao, const QString& Documento, bool CNPJ, bool& Achado) {
    const QVariant codigo = ClientePorDocumento(Sessao, Documento, CNPJ);
    Achado = !VarIsNull(codigo);
    if (Achado) return codigo;
    QString nome, fone;
    if (!TfrmDlgCadCliCheque::Cadastrar(nome, fone)) return {};
    return CadastrarEmitenteCheque(Sessao, Documento, CNPJ, nome, fone);
}

bool GravarEmitentePorDocumento(IConnectionSession& Sessao, TDataSet& Titulos, const QString& Documento, bool CNPJ,
                                bool& Achado) {
    Achado = false;
    if (Documento.isEmpty()) return false;
    const QVariant codigo = EmitentePorDocumento(Sessao, Documento, CNPJ, Achado);
    if (VarIsNull(codigo)) return false;
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).SetValue(codigo);
    return true;
}

bool ValidarCreditoCliente(IConnectionSession& Sessao, const QVariant& Cliente, const QVariant& Emitente, bool Cheque,
                           Currency Valor, QWidget* FocoCliente, QWidget* FocoEmitente) {
    const TAnaliseCredito analise = AnalisarCreditoCliente(Sessao, Cliente, Emitente, Cheque, Valor, &MessageBox);
    if (analise.Aceito) return true;
    QWidget* foco = analise.Campo == ccCliente ? FocoCliente : analise.Campo == ccEmitente ? FocoEmitente : nullptr;
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
    if (!analise.Motivo.isEmpty()) MostrarAviso(analise.Motivo);
    return false;
}
