#include "fmCadMetasCategoria.h"

#include "dmMetasCategoria.h"
#include "repListagemCategoriasXMetas.h"

#include <dmCategorias.h>
#include <fmDlgPesquisaCategoria.h>

TfrmCadMetasCategoria::TfrmCadMetasCategoria(QWidget* Owner)
    : TfrmCustomCadMetas(Owner, {"Metas por Categoria", "Categoria:", "Categoria não cadastrada",
                                 "A meta para esta categoria neste ano já foi criada", "Categoria inválida"}) {
    setObjectName(QStringLiteral("frmCadMetasCategoria"));
}

TCustomMetas* TfrmCadMetasCategoria::CriarMetas(TDBContext Ctx) {
    FMetasCat = new TMetasCategoria(nullptr, Ctx);
    return FMetasCat;
}

bool TfrmCadMetasCategoria::BuscarChave(int Codigo, QString& Descricao) {
    return TCategorias::ObterDescricao(Codigo, Descricao);
}

bool TfrmCadMetasCategoria::ExisteMeta(int Ano, int Codigo) { return TMetasCategoria::ExisteMeta(Ano, Codigo); }
bool TfrmCadMetasCategoria::CarregarMeta(int Ano, int Codigo) { return FMetasCat->FindByAnoCategoria(Ano, Codigo); }
void TfrmCadMetasCategoria::DefinirChave(int Codigo) { FMetasCat->SetCategoriaID(Codigo); }
bool TfrmCadMetasCategoria::PesquisarChave(IBundlePtr& Dados) { return TfrmDlgPesquisaCategoria::Pesquisar(Dados); }
void TfrmCadMetasCategoria::Imprimir() { TqrListagemCategoriasXMetas::Visualizar(); }
