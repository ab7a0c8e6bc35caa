// Unit uEmissaoNFe: the NF-e model filled from a stored note, in the order the
// emission runs them: identification, parties and references; the items and
// their taxes; the totals, transport, export, technical responsible, billing,
// payments and additional information. Everything is read through the note's
// transaction, so rows the screen has just written and not yet committed are
// seen; nothing is written. The first bad value raises with the user's message;
// a question goes to Fontes.Pergunta, never to a box of its own.
#pragma once

#include <Currency.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

#include <functional>

class TNFe;
class TDocumentosFiscais;
class TEmpresas;
class TConfig;

struct TFontesEmissaoNFe {
    // Positioned on the note, with its lines, payments (the change row
    // included), cheques and references opened.
    TDocumentosFiscais& Nota;
    TEmpresas& Empresa;   // positioned on the issuer
    TConfig& Config;      // the company settings
    TDBContext Contexto;  // the note's database and transaction
    // Whether an order holds a product of type "2" or "3" (the fiscal note
    // object answers it); unset: no order does.
    std::function<bool(const QVariant& PedidoID)> PedidoPossuiServico;
    // Whom the filling asks whether to go on (a fiscal description longer
    // than the note allows); unset, a batch: the answer is No.
    TPergunta Pergunta;
};

// What the items leave for the totals.
struct TSomasEmissaoNFe {
    Currency vProdMercadorias;  // vProd of the goods lines
    Currency vBCServicos;       // ISSQN base of the service lines
    Currency vPIS, vCOFINS;
    Currency vCredSN;  // the Simples Nacional credit
    Currency vItens;   // the items' vItem, which vNFTot adds up
    // The recipient asked not to show product references.
    bool NaoDestacarReferencia = false;
};

// The columns of the note's lines PreencherItens reads, as a select list: the
// emission opens the lines with these alone (a line has well over a hundred),
// so a column read here and left off the list is a field not found.
extern const QString ColunasDosItensNFe;

// ide (but the items' data), emit, dest, entrega, infIntermed and NFref.
void PreencherIdentificacao(TNFe& NFe, const TFontesEmissaoNFe& Fontes, TSomasEmissaoNFe& Somas);
// One det per line of the note, in the lines' order.
void PreencherItens(TNFe& NFe, const TFontesEmissaoNFe& Fontes, TSomasEmissaoNFe& Somas);
// total, transp, exporta, infRespTec, pag, cobr and infAdic.
void PreencherTotais(TNFe& NFe, const TFontesEmissaoNFe& Fontes, const TSomasEmissaoNFe& Somas);
// The three above, in their order.
void PreencherNFe(TNFe& NFe, const TFontesEmissaoNFe& Fontes);
