// Unit uPesquisaProdutoSQL: the statement of the product search, built from
// the chosen field, the typed texts, the caller's option bits and the
// company's settings. Typed texts reach it only as bound parameters, so a
// quote is searched as a quote; the clauses themselves come from code.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TztIBQuery;
struct TDBContext;

namespace PesquisaProduto {

// The fields of the search, in the order of its field list (F2 to F9 pick
// the first eight).
enum TCampo {
    cpCodigo = 0,
    cpDescricao,
    cpCodBarras,
    cpReferencia,
    cpObservacao,
    cpCodMarca,
    cpDescricaoMarca,
    cpFabricante,
    cpGrupo,
    cpSubgrupo,
};
// The captions of the fields, index by index.
QStringList NomesCampos();

// The caller's option bits.
enum TOpcao {
    opIncluirInativos = 1,
    opExibirEstoque = 2,
    opVenda = 8,  // saleable kinds only; reference or barcode required after OK
    opPrecoA = 16,
    opOcultarSemEstoque = 32,  // the box is shown; its state is a setting
    opApenasServicos = 64,
};
// A supervisor of this personalisation sees every product with its stock.
constexpr int PersonalizacaoSupervisorVeTudo = 4;
constexpr int OpcoesSupervisor = opIncluirInativos | opExibirEstoque | 4;

struct TFiltro {
    int Campo = cpDescricao;
    QString Texto;      // as typed; "%" anywhere makes it the whole pattern
    QString Aplicacao;  // searched anywhere in the notes
    int Opcoes = 0;
    bool OcultarSemEstoque = false;
    bool ReferenciasAdicionais = false;
    int Personalizacao = 0;  // the company's customer personalisation
    bool Romaneio = false;   // the company issues packing slips
};

struct TComando {
    QString Campos;
    QString Tabelas;
    QString Condicao;  // empty: every row
    QVariantMap Parametros;
};

// Sector whose stock the search shows as available for sale: the fiscal
// twin of the store when the company issues packing slips.
int SetorVendas(bool Romaneio);
TComando Montar(const TFiltro& Filtro);
// Puts the clauses into Query and assembles its statement, in the order
// given, marked with the search's name for the server's monitoring.
void Aplicar(const TComando& Comando, const QString& Ordem, TztIBQuery& Query);
// The statement Aplicar gives a query.
QString Texto(const TComando& Comando, const QString& Ordem);
// The select list's position (1-based) of an output column, 0 when absent:
// the grid orders by position, since several joined tables share names.
int PosicaoColuna(const TComando& Comando, const QString& Coluna);
// Renews the quantities still to arrive that the search shows, in the
// search's transaction (Ctx); the caller commits.
void AtualizarQuantidadesACaminho(TDBContext Ctx);

}  // namespace PesquisaProduto
