// Unit uConsultaCFe: the statement of the CF-e query
// (TfrmConAvanCuponsFiscaisEletronicos): the outbound CF-e SAT and NFC-e of
// the filters, their totals and their order. Free of widgets, so the
// conditions run headless; every typed value reaches the statement as a
// criteria value, never as pasted text.
#pragma once

#include <SysUtils.h>
#include <uCriteriaImpl.h>

#include <QString>

// The filters as the screen's boxes leave them; a filter with a box counts
// only while it is ticked.
struct TFiltrosConCFe {
    enum TOrdem { orDataEmissao, orNumCupom, orNumSessao, orNumSerieMFe, orChaveAcesso, orChaveAcessoCanc };

    bool Participante = false;
    QString CodParticipante;
    bool DataEntSai = false;  // "Data de Entrada/Saída" instead of "Data de Emissão"
    TDateTime Inicio, Fim;
    bool ModeloCFe = false, ModeloNFCe = false;  // none ticked: both
    bool CFOP = false;
    QString CodCFOP;
    bool Pedido = false;
    QString NumPedido;
    bool PedidoOS = false;  // "Ordem de Serviço" instead of "DAV"
    bool Documento = false;
    QString NumDocumento;
    bool Observacao = false;
    QString TextoObservacao;
    bool Chave = false;
    QString ChaveAcesso;
    bool ChaveCanc = false;
    QString ChaveAcessoCanc;
    bool Caixa = false;
    QString NumCaixa;
    bool Sessao = false;
    QString NumSessao;
    bool SerieMFe = false;
    QString NumSerieMFe;
    bool Estacao = false;
    bool EstacaoDiferente = false;  // "Diferente de" instead of "Igual à"
    int EstacaoID = 0;
    bool UFMunicipio = false;
    QString UF;  // the chosen entry of the state list; its first two letters count
    QString Municipio;
    bool Regular = true, Cancelado = false;  // none ticked: every status
    int Ordem = orDataEmissao;
};

// The conditions, always of the company in use, and the order (always
// descending). A ticked number filter that holds no number, or
// "UF/Município" without a state, raises uAppCore::EValidationError naming it.
ICriteriaPtr CriteriaConCFe(const TFiltrosConCFe& Filtros);
// The result's statement and the totals' over the same conditions.
QString SQLConCFe(const ICriteria& Criteria);
QString SQLTotaisConCFe(const ICriteria& Criteria);

// The registered e-mail of the customer of stored document NotaId (empty
// for a consumer without a registry), where its receipt's PDF is sent.
QString EmailDoClienteDoCupom(int NotaId);
