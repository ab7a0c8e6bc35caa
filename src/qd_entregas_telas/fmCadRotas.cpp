#include "fmCadRotas.h"

#include "fmDlgPesquisaEntregas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmConsulta.h>
#include <dmRotas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace fmCadRotas_impl {

// The rows of Sql (code, name, and an optional third column shown after the
// name) into Lista, with the code as the item's data; the parameter :codigo
// takes Codigo when given.
void Preencher(QComboBox* Lista, const char* Sql, const QVariant& Codigo = {}) {
    Lista->clear();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QLatin1String(Sql));
    if (Codigo.isValid()) q->ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nome = q->Fields()[1].AsString().trimmed();
        Lista->addItem(nome, q->Fields()[q->Fields().Count() > 2 ? 2 : 0].Value());
        Lista->setItemData(Lista->count() - 1, q->Fields()[0].Value(), Qt::UserRole + 1);
    }
    Lista->setCurrentIndex(-1);
}

}  // namespace fmCadRotas_impl

using namespace fmCadRotas_impl;

TfrmCadRotas::TfrmCadRotas(QWidget* Owner) : TfrmCadEntregasBase(Owner) {
    setObjectName(QStringLiteral("frmCadRotas"));
    SetCaption(QStringLiteral("Cadastro de Rotas"));
    SetChavePrograma(QStringLiteral("CADROTAS"));
    SetClientSize(760, 520);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(100);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(16, 0, 16, 16);
    const auto combo = [painel](const char* Nome) {
        auto* c = new QComboBox(painel);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    cboUFs = combo("cboUFs");
    cboMunicipios = combo("cboMunicipios");
    cboBairros = combo("cboBairros");
    btnIncluir = new QPushButton(QStringLiteral("Incluir"), painel);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    sdpRemoverItem = new QPushButton(QStringLiteral("Remover"), painel);
    sdpRemoverItem->setObjectName(QStringLiteral("sdpRemoverItem"));
    dbgItens = new TztDBGrid(painel, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    dbgItens->SetReadOnly(true);
    dbgItens->Columns().Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).SetWidth(480);
    dbgItens->Columns().Add(QStringLiteral("DESC_TIPO"), QStringLiteral("Tipo")).SetWidth(90);
    g->addWidget(new QLabel(QStringLiteral("UF"), painel), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Município"), painel), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Bairro"), painel), 0, 2);
    g->addWidget(cboUFs, 1, 0);
    g->addWidget(cboMunicipios, 1, 1);
    g->addWidget(cboBairros, 1, 2);
    g->addWidget(btnIncluir, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Locais Selecionados"), painel), 2, 0, 1, 4);
    g->addWidget(dbgItens, 3, 0, 1, 4);
    g->addWidget(sdpRemoverItem, 4, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    AdicionarAoCorpo(painel);

    Ligar(cboUFs, &QComboBox::currentIndexChanged, this, [this] { CarregarMunicipios(); });
    Ligar(cboMunicipios, &QComboBox::currentIndexChanged, this, [this] { CarregarBairros(); });
    Ligar(btnIncluir, &QPushButton::clicked, this, [this] { IncluirLocal(); });
    Ligar(sdpRemoverItem, &QPushButton::clicked, this, [this] { RemoverLocal(); });
}

TfrmCadRotas::~TfrmCadRotas() {
    DSItens.SetDataSet(nullptr);
}

void TfrmCadRotas::FormCreate() {
    FRotas = CriarObjeto<TRotas>(&TfrmDlgPesquisaRotas::Pesquisar, QVariant());
    DSItens.SetDataSet(&FRotas->GetItens());
    TfrmCad2Flds::FormCreate();
    CarregarUFs();
}

void TfrmCadRotas::CarregarUFs() {
    Preencher(cboUFs, "select acoduf codigo, anomeuf descricao, auf sigla from regioes order by 2");
}

void TfrmCadRotas::CarregarMunicipios() {
    cboBairros->clear();
    if (cboUFs->currentIndex() < 0) {
        cboMunicipios->clear();
        return;
    }
    Preencher(cboMunicipios,
              "select cidade_cod_ibge codigo, cidade_descricao descricao from cidade where (uf_cod_ibge = :codigo) "
              "order by 2",
              cboUFs->currentData(Qt::UserRole + 1));
}

void TfrmCadRotas::CarregarBairros() {
    if (cboMunicipios->currentIndex() < 0) {
        cboBairros->clear();
        return;
    }
    Preencher(cboBairros,
              "select bairro_id codigo, bairro_descricao descricao from bairro where (cidade_cod_ibge = :codigo) "
              "order by 2",
              cboMunicipios->currentData(Qt::UserRole + 1));
}

void TfrmCadRotas::IncluirLocal() {
    const QString uf = cboUFs->currentIndex() < 0 ? QString() : cboUFs->currentData().toString().trimmed();
    const QString cidade = cboMunicipios->currentIndex() < 0 ? QString() : cboMunicipios->currentText();
    if (!uf.isEmpty() && cidade.isEmpty() && cboMunicipios->isEnabled()) cboMunicipios->setFocus();
    TDataSet& d = FRotas->GetDataSet();
    if (!EmEdicao(d)) d.IsEmpty() ? d.Append() : d.Edit();
    FRotas->AdicionarLocal(uf, cidade, cboBairros->currentIndex() < 0 ? QString() : cboBairros->currentText());
}

void TfrmCadRotas::RemoverLocal() {
    TClientDataSet& itens = FRotas->GetItens();
    if (!itens.IsEmpty()) itens.Delete();
}

void TfrmCadRotas::Pesquisar() {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadRotas::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (edtCodigo->Text().trimmed().toInt() <= 0) {
        Incluir();
        return;
    }
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (FRotas->FindByKey(edtCodigo->Text())) return;
    edtCodigo->setFocus(Qt::OtherFocusReason);
    throw Exception(QStringLiteral("Rota não cadastrada."));
}

void TfrmCadRotas::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    TfrmCad2Flds::Incluir();
}

void TfrmCadRotas::Gravar() {
    if (FRotas->GetDataSet().State() == dsEdit) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    if (FRotas->GetDataSet().FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MostrarAviso(QStringLiteral("Digite uma descrição para a Rota"));
        edtDescricao->setFocus();
        return;
    }
    GravarObjeto(*FRotas, [this] { return FRotas->GetId(); });
}

void TfrmCadRotas::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    ExcluirObjeto(*FRotas);
    MostrarAviso(QStringLiteral("Registro Excluído com Sucesso!"));
    FRotas->FindByKey(QVariant());
    LimparCodigo();
}

void TfrmCadRotas::Cancelar() {
    TfrmCad2Flds::Cancelar();
    FRotas->CancelarAtualizacoes();
    FRotas->FindByKey(QVariant());
}
