#include "fmCadMetasVenda.h"

#include <CustomEdit.h>
#include <dmMetasVenda.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>

#include <QToolButton>

// The goals are the company's figures: the registry's rights apply here as
// in every other registry (insert, change and delete through the base's
// actions; looking a goal up needs the query right).
TfrmCadMetasVenda::TfrmCadMetasVenda(QWidget* Owner)
    : TfrmCustomCadMetas(Owner, {"Metas de Venda", "Vendedor:", "Código do vendedor Inválido",
                                 "A meta para este vendedor neste ano já foi criada", "Vendedor inválido"}) {
    setObjectName(QStringLiteral("frmCadMetasVenda"));
    SetChavePrograma(QStringLiteral("CAD_METAS_VENDA"));
    edtAno->SetText(QStringLiteral("0"));
    edtCodigo->SetText(QStringLiteral("0"));
    tbImprimir->setVisible(false);
    actImprimir->OnUpdate = [](TAction& A) { A.setEnabled(false); };
}

TCustomMetas* TfrmCadMetasVenda::CriarMetas(TDBContext Ctx) {
    FMetasVenda = new TMetasVenda(nullptr, Ctx);
    return FMetasVenda;
}

// Looked up among the current company's sellers: a code of another company
// is no seller here.
bool TfrmCadMetasVenda::BuscarChave(int Codigo, QString& Descricao) {
    TVendedores vendedores;
    if (Codigo == 0 || !vendedores.FindByKey(Codigo)) return false;
    Descricao = vendedores.GetNome();
    return true;
}

bool TfrmCadMetasVenda::ExisteMeta(int Ano, int Codigo) { return TMetasVenda::ExisteMeta(Ano, Codigo); }

bool TfrmCadMetasVenda::CarregarMeta(int Ano, int Codigo) { return FMetasVenda->FindByAnoVendedor(Ano, Codigo); }

void TfrmCadMetasVenda::DefinirChave(int Codigo) { FMetasVenda->SetCodVendedor(Codigo); }

bool TfrmCadMetasVenda::PesquisarChave(IBundlePtr& Dados) {
    return TfrmDlgPesquisaVendedor::Pesquisar(Dados, TfrmDlgPesquisaVendedor::fvVendedores);
}
