// Unit uValidacaoDevolucaoVenda: what the database must hold before a sales
// return is written: the CFOPs its NF-e will need, registered and of the
// right kind for each line's direction and tax, and the credit accounts of
// the sellers whose commission goes back.
#pragma once

#include "uDevolucaoVenda.h"

#include <QString>

namespace uValidacaoDevolucaoVenda {

// A blank CFOP is not registered.
bool CFOPCadastrado(TDBContext Ctx, const QString& Cfop);

// The reason's CFOP for a line of situation Cst: the line is under tax
// substitution when the situation's last two digits are in ListaSubst
// (uDevolucaoVenda::ListaSubstValidacao). Refused, in this order: not informed, not registered, not an
// inbound return (or, interstate under substitution, not a substitution
// CFOP), not beginning with "2" out of the state or "1" within it.
void ConferirCfop(TDBContext Ctx, const TCfopsMotivo& Cfops, bool Interestadual, const QString& Cst,
                  const QString& ListaSubst);

// The account a seller's (or broker's) commission goes back to; refused when
// the seller or the account does not exist or the account is a debit one.
int ContaComissao(TDBContext Ctx, int Vendedor, bool Corretor);

// The checks that read the database, after uDevolucaoVenda::Validar: with a
// note, every line's CFOP as a line of situation "x10" counts as substitution
// first, then as taxed (so both CFOPs must hold), and the reason's note type;
// the reason's stock sector; on a sale whose delivery came back and a reason
// that gives credit, the accounts of the sale's seller and broker; each
// line's product, active in the company.
void Validar(TDBContext Ctx, const QString& Empresa, const TDevolucaoVenda& Dev, const TMotivoDevolucaoVenda& Motivo);

// The NF-e e-mail the return's note goes to is there and well formed: the
// supplier's with the customer's CPF/CNPJ, or, before there is one, the
// customer's the supplier will be made from.
bool EmailValido(TDBContext Ctx, const QString& CpfCnpj);
// Whether the company e-mails each NF-e's XML to its counterpart
// (enviar_xml_nfe_por_email).
bool EnviaXmlPorEmail(TDBContext Ctx, const QString& Empresa);

// What follows the commit of a return.
struct TConclusao {
    bool ImprimirDanfe = false;
    bool Iex = false;  // the DANFE tool's flag: on when the company does not e-mail the XML
    bool EnviarEmailNFe = false;
};
// The DANFE is printed only for a note SEFAZ authorised; it is e-mailed when
// the address is valid.
TConclusao Conclusao(TDBContext Ctx, const QString& Empresa, const TResultadoDevolucao& Resultado,
                     const TMotivoDevolucaoVenda& Motivo, const QString& CpfCnpj);

}  // namespace uValidacaoDevolucaoVenda
