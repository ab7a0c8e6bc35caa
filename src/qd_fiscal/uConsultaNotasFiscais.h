// Unit uConsultaNotasFiscais: the statement of the fiscal-document console
// (TfrmConNotasFiscais): its select list, its joins, the restrictions of the
// ticked filters and the order of a clicked column. Apart from the screen so
// that the totals and the bench build the very same statement.
#pragma once

#include <SysUtils.h>

#include <QList>
#include <QString>
#include <QVariant>

// The filters as the console's boxes leave them; a filter is applied only
// while its box is ticked.
struct TFiltrosConNotas {
    enum TCampoLivre { clObservacao, clChaveAcesso, clProtocoloCanc, clJustificativaCanc, clNumRecibo, clNumSerieMFe };
    enum TStatus { stNormal, stCancelada, stDenegada, stAguardAutor, stAguardEnvio, stCanceladaSefaz, stAguardRetorno };

    QString Empresa;  // the current company's code; every search is of it
    bool DataIni = true, DataFin = true;
    TDateTime Inicio, Fim;
    bool DataEntSai = false;  // "Entrada/Saída" instead of "Emissao"
    int CampoLivre = clObservacao;
    QString TextoLivre;
    bool CFOP = false;
    QString CFOPs;  // digits and commas
    bool TipoMovim = true;
    bool Entrada = false;
    bool Status = true;
    int StatusEscolhido = stNormal;
    bool AgMarcPreco = false;
    bool AgMarcPrecoSim = true;
    bool Participante = false;  // applied only while TipoMovim is ticked
    int CodParticipante = 0;
    bool Documento = false;
    QString NumDocumento;
    int LarguraDocumento = 9;
    bool Pedido = false;
    QString NumPedido;
    bool Modelo = false;
    QString CodModelo;
    bool TipoNota = false;
    int TipoNotaID = 0;
    bool Estacao = false;
    int EstacaoID = 0;
};

QString CamposConNotas();
// The joins; with the order-number filter the order join is inner.
QString TabelasConNotas(bool PedidoObrigatorio);
QString CamposSomaConNotas();
// Only the note and its order: a note of two invoices is counted once.
QString TabelasSomaConNotas(bool PedidoObrigatorio);
// The single condition of the grid and of the totals; values quoted as literals.
QString CondicaoConNotas(const TFiltrosConNotas& Filtros);

// The ORDER BY expression the console uses for a result column. Columns whose values are
// descriptions sort by the stored code; the participant name sorts by the note's name for outbound notes and by
// the supplier's for inbound ones; the discount, an expression, sorts by its select position.
QString ExpressaoOrdemConNotas(const QString& Campo, bool Saida);

// The ORDER BY text after a click on a column title: ascending, unless the current order already is that
// expression, then descending. The participant name alternates the other way round (its first click descends).
QString ProximaOrdemConNotas(const QString& OrdemAtual, const QString& Campo, bool Saida);

// "Imprimir Código de Barras": one label row per line of the note of at
// least one unit, its product and whole quantity, in line order.
struct TEtiquetaNota {
    QString CodBarras, CodProduto;
    int Quantidade = 0;
};
QList<TEtiquetaNota> EtiquetasDaNota(int NotaId);
