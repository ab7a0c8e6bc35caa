#include "fmCadMetasCentroCustos.h"

#include "dmMetasCentroCustos.h"
#include "repListagemCentrosCustosXMetas.h"

#include <dmCentroCustos.h>
#include <fmDlgPesquisaCentroCustos.h>

TfrmCadMetasCentroCustos::TfrmCadMetasCentroCustos(QWidget* Owner)
    : TfrmCustomCadMetas(Owner, {"Metas por Centros de Custo", "Centro de custo:", "Centro de custos não cadastrado",
                                 "A meta para este centro de custo neste ano já foi criada",
                                 "Centro de custo inválido"}) {
    setObjectName(QStringLiteral("frmCadMetasCentroCustos"));
}

TCustomMetas* TfrmCadMetasCentroCustos::CriarMetas(TDBContext Ctx) {
    FMetasCC = new TMetasCentroCustos(nullptr, Ctx);
    return FMetasCC;
}

bool TfrmCadMetasCentroCustos::BuscarChave(int Codigo, QString& Descricao) {
    TCentroCustos centros(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    if (!centros.FindByKey(Codigo)) return false;
    Descricao = centros.GetDescricao();
    return true;
}

bool TfrmCadMetasCentroCustos::ExisteMeta(int Ano, int Codigo) { return TMetasCentroCustos::ExisteMeta(Ano, Codigo); }
bool TfrmCadMetasCentroCustos::CarregarMeta(int Ano, int Codigo) { return FMetasCC->FindByAnoCodigo(Ano, Codigo); }
void TfrmCadMetasCentroCustos::DefinirChave(int Codigo) { FMetasCC->SetCodCentroCusto(Codigo); }
bool TfrmCadMetasCentroCustos::PesquisarChave(IBundlePtr& Dados) { return TfrmDlgPesquisaCentroCustos::Pesquisar(Dados); }
void TfrmCadMetasCentroCustos::Imprimir() { TqrListagemCentrosCustosXMetas::Visualizar(); }
