#include "fmCadMarcas.h"

#include "dmMarcas.h"
#include "fmDlgPesquisaMarcas.h"
#include "repListagemMarcas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <MessageHook.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace fmCadMarcas_impl {

// The supplier search listing suppliers and manufacturers; "codigo" of the pick.
bool PesquisarFornecedores(QVariant& Codigo) {
    ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFornecedores=True;ExibirFabricantes=True;"),
                                                 false))
        return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

}  // namespace fmCadMarcas_impl

using namespace fmCadMarcas_impl;

TfrmCadMarcas::TfrmCadMarcas(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

TfrmCadMarcas::~TfrmCadMarcas() {
    DSFornecedores.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    delete FMarcas;
}

void TfrmCadMarcas::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadMarcas"));
    SetCaption(QStringLiteral("Cadastro de Marcas de Produtos"));
    SetChavePrograma(QStringLiteral("MARCAS"));
    SetClientSize(720, 520);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(60);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setHorizontalSpacing(6);
    auto* lblFabricante = new QLabel(QStringLiteral("Fabricante"), painel);
    edtCodFabricante = new TDBEdit(painel, QStringLiteral("edtCodFabricante"));
    edtCodFabricante->setFixedWidth(70);
    edtCodFabricante->SetDataSource(&DSDados);
    edtCodFabricante->SetDataField(QStringLiteral("COD_FABRICANTE"));
    InstalarFiltro(edtCodFabricante, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lblFabricante->setBuddy(edtCodFabricante);
    spdFindFabricante = new TSpeedButton(painel, QStringLiteral("spdFindFabricante"));
    spdFindFabricante->SetFlat(true);
    spdFindFabricante->setToolTip(QStringLiteral("Pesquisar fabricantes (F3)"));
    edtNomeFabricante = new TDBEdit(painel, QStringLiteral("edtNomeFabricante"));
    edtNomeFabricante->SetDataSource(&DSDados);
    edtNomeFabricante->SetDataField(QStringLiteral("NOME_FABRICANTE"));
    edtNomeFabricante->SetReadOnly(true);
    edtNomeFabricante->setFocusPolicy(Qt::NoFocus);
    edtNomeFabricante->setFixedWidth(329);

    auto* lblLista = new QLabel(QStringLiteral("Lista de fornecedores que fornecem esta marca"), painel);
    grdFornecedores = new TztDBGrid(painel, QStringLiteral("grdFornecedores"));
    grdFornecedores->SetDataSource(&DSFornecedores);
    TColumns& colunas = grdFornecedores->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("COD_FORNECEDOR"), QStringLiteral("Código")).SetWidth(80);
    TColumn& nome = colunas.Add(QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("Nome"));
    nome.SetWidth(420);
    nome.SetReadOnly(true);
    grdFornecedores->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(192, 192, 192);
    };
    lblLista->setBuddy(grdFornecedores);
    auto* lblFiltro = new QLabel(QStringLiteral("Filtrar por"), painel);
    edtFiltro = new TztEdit(painel, QStringLiteral("edtFiltro"));
    edtFiltro->SetMaxLength(60);
    edtFiltro->setFixedWidth(300);
    lblFiltro->setBuddy(edtFiltro);
    btnLimparFiltro = new QPushButton(QStringLiteral("<-- Limpar"), painel);
    btnLimparFiltro->setObjectName(QStringLiteral("btnLimparFiltro"));

    grade->addWidget(lblFabricante, 0, 0, 1, 3);
    grade->addWidget(edtCodFabricante, 1, 0);
    grade->addWidget(spdFindFabricante, 1, 1);
    grade->addWidget(edtNomeFabricante, 1, 2, Qt::AlignLeft);
    grade->addWidget(lblLista, 2, 0, 1, 4);
    grade->addWidget(grdFornecedores, 3, 0, 1, 4);
    auto* linhaFiltro = new QHBoxLayout;
    linhaFiltro->addWidget(lblFiltro);
    linhaFiltro->addWidget(edtFiltro);
    linhaFiltro->addWidget(btnLimparFiltro);
    linhaFiltro->addStretch(1);
    grade->addLayout(linhaFiltro, 4, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(3, 1);
    AdicionarAoCorpo(painel);

    Ligar(spdFindFabricante, &QToolButton::clicked, this, [this] { PesquisarFabricante(); });
    Ligar(edtFiltro, &QLineEdit::textChanged, this, [this](const QString& T) { Filtrar(T); });
    Ligar(btnLimparFiltro, &QPushButton::clicked, this, [this] { edtFiltro->SetText(QString()); });
    actImprimir->OnExecute = [](TAction&) {
        ExigirDireito(QStringLiteral("MARCAS"), &TPermissoes::PodeImprimir);
        TqrListagemMarcas::Visualizar();
    };
}

void TfrmCadMarcas::FormCreate() {
    FMarcas = new TMarcas(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FMarcas);
    FMarcas->FindByKey(QVariant());
    SetPesquisa(&TfrmDlgPesquisaMarcas::Pesquisar);
    DSDados.SetDataSet(&FMarcas->GetDataSet());
    LigarFornecedores();
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindFabricante->SetGlyph(glifo);
}

// The nested supplier set is made again each time the brand set opens.
void TfrmCadMarcas::LigarFornecedores() {
    TDataSet& ds = FMarcas->GetDataSet();
    DSFornecedores.SetDataSet(ds.Active() ? &FMarcas->Fornecedores() : nullptr);
    if (ds.Active()) Filtrar(edtFiltro->Text());
}

void TfrmCadMarcas::Exibir(const QVariant& Id) {
    ExigirDireito(QStringLiteral("MARCAS"), &TPermissoes::PodeConsultar);
    auto* f = TForm::Create<TfrmCadMarcas>();
    f->Show();
    if (!Id.isNull() && f->FMarcas->FindByKey(Id)) {
        f->LigarFornecedores();
        f->edtCodigo->SetText(QString::number(f->FMarcas->GetId()));
    }
}

void TfrmCadMarcas::ExigirConsulta() const {
    const TDataSet* ds = DadosVinculados();
    if (ds && ds->State() == dsInsert) return;
    ExigirDireito(QStringLiteral("MARCAS"), &TPermissoes::PodeConsultar);
}

void TfrmCadMarcas::Incluir() {
    TfrmCad2Flds::Incluir();
    LigarFornecedores();
}

void TfrmCadMarcas::Gravar() {
    TDataSet& ds = FMarcas->GetDataSet();
    if (EmEdicao(FMarcas->Fornecedores())) FMarcas->Fornecedores().Post();
    if (EmEdicao(ds)) ds.Post();
    bool aplicado = false;
    try {
        aplicado = FMarcas->Aplicar();
        if (aplicado)
            FSessao->GetTransaction().CommitRetaining();
        else
            FSessao->GetTransaction().RollbackRetaining();
    } catch (...) {
        FSessao->GetTransaction().RollbackRetaining();
        throw;
    }
    // The refusal was shown; the brand goes back into edit as typed.
    if (!aplicado) Abort();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(QString::number(FMarcas->GetId()));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MostrarAviso(QStringLiteral("Registro Gravado com Sucesso!"));
}

void TfrmCadMarcas::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    try {
        FMarcas->GetDataSet().Delete();
        if (!FMarcas->Aplicar()) {
            FSessao->GetTransaction().RollbackRetaining();
            return;
        }
        LimparCodigo();
        FSessao->GetTransaction().CommitRetaining();
    } catch (...) {
        FSessao->GetTransaction().RollbackRetaining();
        throw;
    }
    FMarcas->FindByKey(QVariant());
    LigarFornecedores();
    Application->MessageBox(QString::fromUtf8("Marca excluída com sucesso"), QStringLiteral("Excluir"),
                            MB_OK | MB_ICONINFORMATION);
}

void TfrmCadMarcas::Cancelar() {
    TDataSet& ds = FMarcas->GetDataSet();
    if (EmEdicao(FMarcas->Fornecedores())) FMarcas->Fornecedores().Cancel();
    if (EmEdicao(ds)) ds.Cancel();
    static_cast<TDataSet&>(FMarcas->GetDataSet()).CancelUpdates();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    LigarFornecedores();
}

void TfrmCadMarcas::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadMarcas::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
    LigarFornecedores();
}

void TfrmCadMarcas::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadMarcas::PesquisarFabricante() {
    QVariant codigo;
    if (!PesquisarFornecedores(codigo)) return;
    TDataSet& ds = FMarcas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    ds.FieldByName(QStringLiteral("cod_fabricante")).SetValue(codigo);
}

void TfrmCadMarcas::PesquisarFornecedor() {
    QVariant codigo;
    if (!PesquisarFornecedores(codigo)) return;
    TDataSet& ds = FMarcas->Fornecedores();
    if (!EmEdicao(ds)) ds.IsEmpty() ? ds.Append() : ds.Edit();
    ds.FieldByName(QStringLiteral("cod_fornecedor")).SetValue(codigo);
}

// Rows whose supplier name holds the text, case aside.
void TfrmCadMarcas::Filtrar(const QString& Texto) {
    if (!DSFornecedores.DataSet()) return;
    TDataSet& ds = *DSFornecedores.DataSet();
    const QString texto = Texto.trimmed().toUpper();
    if (texto.isEmpty()) {
        ds.SetFiltered(false);
        ds.OnFilterRecord = nullptr;
        return;
    }
    ds.OnFilterRecord = [texto](TDataSet& D, bool& Aceito) {
        Aceito = D.FieldByName(QStringLiteral("nome_fornecedor")).AsString().toUpper().contains(texto);
    };
    ds.SetFiltered(false);
    ds.SetFiltered(true);
}

void TfrmCadMarcas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == 'F' && Shift == ssCtrl) {
        if (edtFiltro->isEnabled() && edtFiltro->isVisible()) edtFiltro->setFocus(Qt::ShortcutFocusReason);
        Key = 0;
        return;
    }
    if (Key == VK_ESCAPE && ActiveControl() == edtFiltro) {
        edtFiltro->SetText(QString());
        Key = 0;
        return;
    }
    if (ActiveControl() == grdFornecedores) {
        if (Key == VK_F3 && Shift == 0 && grdFornecedores->SelectedField() && grdFornecedores->SelectedField()->FieldName() == u"COD_FORNECEDOR") {
            PesquisarFornecedor();
            Key = 0;
        }
        return;  // the grid keeps its own keys
    }
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodFabricante) {
        PesquisarFabricante();
        Key = 0;
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}
