#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmProdClasses.h>
#include <fmCadBancos.h>
#include <fmCadCategorias.h>
#include <fmCadClientes.h>
#include <fmCadContabilista.h>
#include <fmCadCupons_Desconto.h>
#include <fmCadDesc_Padrao.h>
#include <fmCadEmpresas.h>
#include <fmCadFornecedores.h>
#include <fmCadGruposClientes.h>
#include <fmCadLocalidades.h>
#include <fmCadOperacoes.h>
#include <fmCadPerfisPgto.h>
#include <fmCadPgtosFixos.h>
#include <fmCadRecbtosFixos.h>
#include <fmCadSetores.h>
#include <fmCadUsuariosRemotos.h>
#include <fmCadVendedores.h>
#include <fmConFornecedores.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaClasse.h>
#include <fmManGruposCliente.h>
#include <repListagemBancos.h>
#include <repListagemCFOPs.h>
#include <repListagemCategorias.h>

namespace uTelasCadastros_impl {

// The supplier and CFOP registries reach the product groups' and the CFOP
// searches, which live in a library above theirs.
void LigarTelasFornecedores() {
    TfrmConFornecedores::TServicos& s = TfrmConFornecedores::Servicos();
    s.PesquisarClasse = &TfrmDlgPesquisaClasse::Pesquisar;
    s.PesquisarSubClasse = &TfrmDlgPesquisaSubClasse::Pesquisar;
    s.DescricaoClasse = &TProdClasses::ObterDescricao;
    s.DescricaoSubClasse = &TProdSubClasses::ObterDescricao;
    TfrmCadOperacoes::PesquisaCFOP() = &TfrmDlgPesquisaCFOP::Pesquisar;
}

}  // namespace uTelasCadastros_impl

using namespace uTelasCadastros_impl;

void RegistrarTelasCadastros(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(Hub, {
                                {"TfrmCadRecbtosFixos", [] { TForm::Create<TfrmCadRecbtosFixos>()->Show(); }},
                                {"TfrmCadPgtosFixos", [] { TForm::Create<TfrmCadPgtosFixos>()->Show(); }},
                                {"TfrmCadCategorias", [] { TForm::Create<TfrmCadCategorias>()->Show(); }},
                                {"TqrListagemCategorias", [] { TqrListagemCategorias::Visualizar(); }},
                                {"TfrmCadBancos", [] { TForm::Create<TfrmCadBancos>()->Show(); }},
                                {"TqrListagemBancos", [] { TqrListagemBancos::Visualizar(); }},
                                {"TfrmCadDesc_Padrao", [] { TForm::Create<TfrmCadDesc_Padrao>()->Show(); }},
                                {"TfrmCadCidades", [] { TForm::Create<TfrmCadCidades>()->Show(); }},
                                {"TfrmCadCEPs", [] { TForm::Create<TfrmCadCEPs>()->Show(); }},
                                {"TfrmCadBairros", [] { TForm::Create<TfrmCadBairros>()->Show(); }},
                                {"TfrmCadClientes", [] { TForm::Create<TfrmCadClientes>()->Show(); }},
                                {"TfrmCadPerfisPgto", [] { TForm::Create<TfrmCadPerfisPgto>()->Show(); }},
                                {"TfrmCadEmpresas", [] { TForm::Create<TfrmCadEmpresas>()->Show(); }},
                                {"TfrmCadContabilista", [] { TForm::Create<TfrmCadContabilista>()->Show(); }},
                                {"TfrmCadFornecedores", [] { TForm::Create<TfrmCadFornecedores>()->Show(); }},
                                {"TfrmConFornecedores", [] { TForm::Create<TfrmConFornecedores>()->Show(); }},
                                {"TfrmCadVendedores", [] { TForm::Create<TfrmCadVendedores>()->Show(); }},
                                {"TfrmCadOperacoes", [] { TForm::Create<TfrmCadOperacoes>()->Show(); }},
                                {"TqrListagemCFOPs", [] { TqrListagemCFOPs::Visualizar(); }},
                                {"TfrmCadGruposClientes", [] { TfrmCadGruposClientes::Exibir(); }},
                                {"TfrmManGruposCliente", [] { TForm::Create<TfrmManGruposCliente>()->Show(); }},
                                {"TfrmCadSetores", [] { TForm::Create<TfrmCadSetores>()->Show(); }},
                                {"TfrmCadUsuariosRemotos", [] { TForm::Create<TfrmCadUsuariosRemotos>()->Show(); }},
                                {"TfrmCadCupons_Desconto", [] { TForm::Create<TfrmCadCupons_Desconto>()->Show(); }},
                            });
    LigarTelasFornecedores();
}
