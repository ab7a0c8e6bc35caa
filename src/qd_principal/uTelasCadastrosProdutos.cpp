#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmEmpresas.h>
#include <fmCadClasses.h>
#include <fmCadFornecedores.h>
#include <fmCadMarcas.h>
#include <fmCadNCM.h>
#include <fmCadProdutos.h>
#include <fmCadTiposNota.h>
#include <fmCadUFs.h>
#include <fmCadUnidadesMedida.h>
#include <fmConProdutos.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgConEstoqueLojas.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgEtiquetasArgox214.h>
#include <fmDlgEtiquetasPreco.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmDlgListaReservas.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPropItemNota.h>
#include <fmDlgReferenciaPesq.h>
#include <fmDlgUploadImagesFromPath.h>
#include <fmManClassesProd.h>
#include <repAuditoria.h>
#include <repFichaProduto.h>
#include <repListagemUFs.h>
#include <repSubClasses.h>
#include <uAberturasProdutos.h>
#include <uEstatisticasTasks.h>

namespace uTelasCadastrosProdutos_impl {

// What the product screens open of one another: each lives in a library the
// caller may not link, so the hub ties them together once.
void LigarTelasProdutos() {
    TAberturasProdutos::PesquisarProduto = &TfrmDlgPesquisaProduto::Pesquisar;
    TAberturasProdutos::EstatisticaProduto = &TfrmDlgEstatisticaProduto::Exibir;
    TAberturasProdutos::EstoqueLojas = &TfrmDlgConEstoqueLojas::Executar;
    TAberturasProdutos::ImprimirFichaProduto = &TqrFichaProduto::Imprimir;
    TAberturasProdutos::PropriedadesItemNota = &TfrmDlgPropItemNota::Exibir;
    TAberturasProdutos::AuditoriaDesdeImplantacao = [](const QString& CodProduto) {
        TqrAuditoria::ImprimirDesdeImplantacao(CodProduto, CodigoEmpresaAtual());
    };
    TAberturasProdutos::NovaTarefaMediaVendas = [](const QString& Empresa, const QString& Produto) -> TCustomTask* {
        return new TCarregarMediaVendas_3_6_12_MesesTask(Empresa, Produto);
    };
    TAberturasProdutos::NovaTarefaMediaCompras = [](const QString& Empresa, const QString& Produto) -> TCustomTask* {
        return new TCarregarMediaCompras_3_6_12_MesesTask(Empresa, Produto);
    };
    TfrmDlgPesquisaProduto::AbrirEstatisticas = &TfrmDlgEstatisticaProduto::Exibir;
    TfrmDlgPesquisaProduto::ImprimirAuditoria = &TqrAuditoria::ImprimirDesdeImplantacao;
    TfrmDlgPesquisaProduto::ConsultarEstoqueLojas = &TfrmDlgConEstoqueLojas::Executar;
}

}  // namespace uTelasCadastrosProdutos_impl

using namespace uTelasCadastrosProdutos_impl;

void RegistrarTelasCadastrosProdutos(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(Hub, {
                                {"TfrmDlgUploadImagesFromPath", [] { TfrmDlgUploadImagesFromPath::Abrir(); }},
                                {"TfrmDlgListaReservas", [] { TfrmDlgListaReservas::Exibir(); }},
                                {"TfrmDlgInicializarEstoqueSetor", [] { TfrmDlgInicializarEstoqueSetor::Abrir(); }},
                                {"TfrmDlgReferenciaPesq", [] { TfrmDlgReferenciaPesq::Exibir(); }},
                                {"TfrmCadTiposNota", [] { TForm::Create<TfrmCadTiposNota>()->Show(); }},
                                {"TfrmCadNCM", [] { TfrmCadNCM::Exibir(QString()); }},
                                {"TfrmCadClasses", [] { TfrmCadClasses::Exibir(); }},
                                {"TfrmCadSubClasses", [] { TfrmCadSubClasses::Exibir(); }},
                                {"TqrSubClasses", [] { TqrSubClasses::Visualizar(); }},
                                {"TfrmCadUnidadesMedida", [] { TForm::Create<TfrmCadUnidadesMedida>()->Show(); }},
                                {"TfrmCadMarcas", [] { TfrmCadMarcas::Exibir(); }},
                                {"TfrmCadUFs", [] { TForm::Create<TfrmCadUFs>()->Show(); }},
                                {"TfrmDlgEtiquetasArgox214", [] { TfrmDlgEtiquetasArgox214::Exibir(); }},
                                {"TfrmDlgEtiquetasPreco", [] { TfrmDlgEtiquetasPreco::Exibir(); }},
                                {"TfrmDlgEscolheEtiquetas", [] { TfrmDlgEscolheEtiquetas::Exibir(); }},
                                {"TqrListagemUFs", [] { TqrListagemUFs::Visualizar(); }},
                                {"TfrmCadProdutos", [] { TForm::Create<TfrmCadProdutos>()->Show(); }},
                                {"TfrmManClassesProd", [] { TForm::Create<TfrmManClassesProd>()->Show(); }},
                            });
    LigarTelasProdutos();
    Hub.AbrirConsultaProdutos = [](const TFiltroPrecosDesatualizados& Filtro) {
        TfrmConProdutos::AbrirPrecosDesatualizados(Filtro.PorData, Filtro.DataLimite);
    };
    TfrmCadProdutos::Servicos().Autorizar = [](const QString& Permissao, int& Usuario, QString& Nome) {
        return TfrmDlgAutorizacao::Autorizar(Permissao, Usuario, QStringLiteral("Acesso Negado!"), Nome);
    };
    // The supplier and the maker of a product are both suppliers' rows.
    TfrmCadProdutos::Servicos().AbrirFornecedor = [](const QVariant& Codigo) { TfrmCadFornecedores::Exibir(Codigo); };
}
