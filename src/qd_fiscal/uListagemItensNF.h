// Unit uListagemItensNF: the statements of the listings of the current
// company's output or input notes of a period with their lines, and the
// filter line they print. Every filter reaches the statement as a bound
// value.
#pragma once

#include <QString>
#include <QVariant>

class TIBQuery;

// The dialog's six parameters: [date kind (0 issue, 1 entry/exit),
// participant code, document number, model code, CFOP, product code], each
// filter Null when off.
struct TFiltrosItensNF {
    QVariant DataIni, DataFin;  // whole days
    int TipoData = 1;
    QVariant Participante, Documento, Modelo, CFOP, Produto;

    // Missing elements read as Null (the date kind as entry/exit).
    void LerParametros(const QVariant& Parametros);
};

// "S" outputs (the customer), "E" inputs (the supplier).
enum class TDirecaoItensNF { Saidas, Entradas };

// The notes: nota_id, dvenda, dentsaid, acgc, anomecliente, documento,
// serie, modelo, auf, valor_contabil, ordered by entry/exit date and
// number. With a CFOP or a product only the notes having such a line; the
// document number counts only with a model.
void PrepararNotasItensNF(TIBQuery& Query, TDirecaoItensNF Direcao, const TFiltrosItensNF& Filtros);
// The lines of the note bound to :nota_id (the filters' CFOP and product
// too): every column of the line, areferencia and adescricao, by line order.
void PrepararLinhasItensNF(TIBQuery& Query, const TFiltrosItensNF& Filtros);

// "01" NF1, "02" NFC, "37" CF, "55" NFE, "59" CFE, "65" NFCE, others "(?)".
QString SiglaModeloItensNF(const QString& Modelo);
// 14 digits as a CNPJ, 11 as a CPF, anything else as stored.
QString TextoCnpjCpfItensNF(const QString& Numero);
// "Modelo: NFE" ("Modelo: (Todos)" without a model or for a code without a
// short name), then "; Participante: 000007-<name>", "; Documento: <number,
// 9 digits for NF-e, 6 otherwise>" (only with a model) and "; CFOP: 5102".
QString LinhaFiltrosItensNF(const TFiltrosItensNF& Filtros, const QString& NomeParticipante);
// The participant's name ("?" when there is no such customer or supplier).
QString NomeParticipanteItensNF(TDirecaoItensNF Direcao, const QVariant& Codigo);
// The CFOP's description in the operations register; false when it has none.
bool DescricaoCFOPItensNF(const QString& CFOP, QString& Descricao);
