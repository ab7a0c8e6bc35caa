/*
 * Adapts the shared fixed-entries screen of TfrmCadFixos to payments owed to suppliers. The
 * constructor supplies the captions, the document types and a priority row; FormCreate then
 * creates the TPgtosFixos object and hands it to Vincular before the base creation. The overrides
 * fill the points where the base needs to know the kind of entry: which dialog finds a payment or
 * a supplier, what a save requires and what is logged on deletion.
 */
#include "fmCadPgtosFixos.h"

#include "fmDlgPesquisaPgtFixos.h"
#include "repPgtosFixos.h"

#include <Guard.h>
#include <StdCtrls.h>
#include <dmFixos.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCorePermissoes.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>

namespace fmCadPgtosFixos_impl {

// Each caption stores the code of the title document-type table the
// payables show by name.
const TTipoDocumento TiposDocPagamento[] = {
    {"C", "Cheque"}, {"D", "Título"}, {"B", "Boleto"}, {"O", "Outro"},         {"0", "Fatura"}, {"1", "DARF"},
    {"2", "DAE"},    {"3", "DAS"},    {"4", "DAM"},    {"H", "Contra Cheque"}, {"N", "Carnê"},
};

}  // namespace fmCadPgtosFixos_impl

using namespace fmCadPgtosFixos_impl;

TfrmCadPgtosFixos::TfrmCadPgtosFixos(QWidget* Owner) : TfrmCadFixos(Owner) { CriarComponentes(); }

// The unique_ptr member is destroyed after this body but before the base class, so the inherited
// sources must drop its datasets here or they would briefly point at freed ones.
TfrmCadPgtosFixos::~TfrmCadPgtosFixos() {
    DSTotal.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmCadPgtosFixos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadPgtosFixos"));
    SetCaption(QStringLiteral("Cadastro de Pagamentos Fixos"));
    SetChavePrograma(QStringLiteral("PAGAMENTOSFIXOS"));
    spdFindForn->setToolTip(QStringLiteral("Clique aqui para pesquisar os Fornecedores."));
    SpeedButton3->setToolTip(QStringLiteral("Clique aqui para pesquisar os Pagamentos."));
    DefinirTiposDoc(TiposDocPagamento);

    lblPrioridade = new QLabel(QStringLiteral("Prioridade:"));
    lblPrioridade->setObjectName(QStringLiteral("lblPrioridade"));
    dvcbPrioridade = new TztDbValueCombobox(nullptr, QStringLiteral("dvcbPrioridade"));
    dvcbPrioridade->SetStyle(csDropDownList);
    dvcbPrioridade->SetItems({QStringLiteral("Alta"), QString::fromUtf8("Média"), QStringLiteral("Baixa")});
    // Items and values pair up by position: choosing "Média" writes "2" to PRIORIDADE. Both lists
    // must keep the same length and order.
    dvcbPrioridade->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    dvcbPrioridade->SetDataSource(&DSDados);
    dvcbPrioridade->SetDataField(QStringLiteral("PRIORIDADE"));
    AdicionarLinha(lblPrioridade, dvcbPrioridade, 1);

    actImprimir->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        TqrPgtosFixos::Visualizar();
    };
    PerguntarGravarAoSair(dckInativo, QStringLiteral("Pagamentos Fixos"));
}

void TfrmCadPgtosFixos::FormCreate() {
    // The owner is null because the unique_ptr alone owns the object; a parent would delete it a
    // second time. Without a session the shared context is used.
    FPgtosFixos = std::make_unique<TPgtosFixos>(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    Vincular(FPgtosFixos.get());
    TfrmCadFixos::FormCreate();
}

void TfrmCadPgtosFixos::PesquisarFixo() {
    // While a new payment is being inserted the search asks for no query right. The dataset must
    // already be bound, as it is used without a null test.
    if (DadosVinculados()->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (TfrmDlgPesquisaPgtFixos::Pesquisar(dados)) MostrarCodigo(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadPgtosFixos::PesquisarParticipante() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaForn::Pesquisar(dados))
        Atribuir(QStringLiteral("FORNECEDOR_ID"), dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadPgtosFixos::Gravar() {
    TDataSet& ds = *DadosVinculados();
    // Checked only while the record is being edited or inserted; otherwise the call goes straight
    // to the base. The refusal ends in a plain return, so the caller sees no exception.
    if (EmEdicao(ds) && ds.FieldByName(QStringLiteral("FORNECEDOR_ID")).IsNull()) {
        MostrarAviso(QString::fromUtf8("Atenção! Não são aceitos registros sem o fornecedor"));
        dbeFornecedor_ID->setFocus(Qt::OtherFocusReason);
        return;
    }
    TfrmCadFixos::Gravar();
}

// The entry is written on the session's transaction, so it is kept or undone along with it. Code
// 12 and description "Aluguel" give "Pagamento Fixo Excluído: 12-Aluguel"; passing both texts to
// one arg call keeps a "%1" inside the description from being replaced.
void TfrmCadPgtosFixos::AntesExcluir() {
    GravarLogSistemaNaTransacao(
        QString::fromUtf8("Pagamento Fixo Excluído: %1-%2").arg(edtCodigo->Text(), dbeDescricao->Text()), 3,
        FSessao->GetTransaction());
}
