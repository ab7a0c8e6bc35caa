#include "fmCadClasses.h"

#include "dmProdClasses.h"
#include "fmDlgPesquisaClasse.h"
#include "repSubClasses.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

namespace fmCadClasses_impl {

QByteArray EmPng(const QPixmap& Foto) {
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    Foto.save(&buffer, "PNG");
    return dados;
}

}  // namespace fmCadClasses_impl

using namespace fmCadClasses_impl;

TfrmCadClasses::TfrmCadClasses(QWidget* Owner) : TfrmCadCodigoManual(Owner) { CriarComponentes(); }

TfrmCadClasses::~TfrmCadClasses() {
    DSDados.SetDataSet(nullptr);
    delete FClasses;
}

void TfrmCadClasses::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadClasses"));
    SetCaption(QStringLiteral("Cadastro de Grupos de Produto"));
    SetChavePrograma(QStringLiteral("CLASSES"));
    edtCodigo->setToolTip(QStringLiteral("Código do grupo"));
    OcultarImpressao(*this);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setHorizontalSpacing(8);
    const auto percentual = [&](const char* Nome, const char* Rotulo, const char* Campo, int Linha, int Coluna) {
        auto* rotulo = new QLabel(QString::fromUtf8(Rotulo), painel);
        auto* e = new TDBEdit(painel, QLatin1String(Nome));
        e->setFixedWidth(70);
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        rotulo->setBuddy(e);
        InstalarFiltro(e, &TfrmToolBarForm::PercentualKeyPress);
        grade->addWidget(rotulo, Linha, Coluna * 2, Qt::AlignRight);
        grade->addWidget(e, Linha, Coluna * 2 + 1);
        return e;
    };
    edtComissaoVend = percentual("edtComissaoVend", "Comissão do vendedor:", "NCOMISSAO_VEND", 0, 0);
    edtDescontoMax = percentual("edtDescontoMax", "Desconto Máximo à Vista:", "NDESCONTO_MAX", 0, 1);
    edtComissaoCorretor = percentual("edtComissaoCorretor", "Comissão do corretor:", "NCOMISSAO_CORRETOR", 1, 0);
    edtDescontoMaxAP = percentual("edtDescontoMaxAP", "Desconto Máximo à Prazo:", "NDESCONTO_MAX_AP", 1, 1);
    edtComissaoGerente = percentual("edtComissaoGerente", "Comissão do gerente:", "NCOMISSAO_GERENTE", 2, 0);

    auto* lblFoto = new QLabel(QStringLiteral("Foto:"), painel);
    imgFoto = new QLabel(painel);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(160, 120);
    imgFoto->setFrameShape(QFrame::StyledPanel);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setContextMenuPolicy(Qt::CustomContextMenu);
    imgFoto->setToolTip(QStringLiteral("Clique com o botão direito para alterar a foto do grupo"));
    mnuFoto = new QMenu(imgFoto);
    mnuFoto->setObjectName(QStringLiteral("mnuFoto"));
    mnuFoto->addAction(QStringLiteral("Recortar"));
    mnuFoto->addAction(QStringLiteral("Copiar"), this, [this] { CopiarFoto(); });
    mnuFoto->addAction(QStringLiteral("Colar"), this, [this] { ColarFoto(); });
    mnuFoto->addAction(QStringLiteral("Apagar"), this, [this] { ApagarFoto(); });
    mnuFoto->addAction(QStringLiteral("Escolher do Arquivo"), this, [this] { EscolherFoto(); });
    Ligar(imgFoto, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        if (FFotoLiberada) mnuFoto->popup(imgFoto->mapToGlobal(Ponto));
    });
    grade->addWidget(lblFoto, 3, 0, Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(imgFoto, 3, 1, 1, 3, Qt::AlignLeft);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(4, 1);
    AdicionarAoCorpo(painel);
}

void TfrmCadClasses::FormCreate() {
    FClasses = new TProdClasses(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FClasses);
    FClasses->FindByKey(QVariant());
    SetPesquisa(&TfrmDlgPesquisaClasse::Pesquisar);
    DSDados.SetDataSet(&FClasses->GetDataSet());
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo || Campo->FieldName().compare(u"GFOTO", Qt::CaseInsensitive) == 0) Guard([this] { MostrarFoto(); });
    };
    TfrmCadCodigoManual::FormCreate();
}

void TfrmCadClasses::Exibir(const QVariant& Codigo) { Abrir<TfrmCadClasses>(QStringLiteral("CLASSES"), Codigo); }

void TfrmCadClasses::RecusarCodigo() const { throw Exception(QString::fromUtf8("Codigo inválido!")); }

void TfrmCadClasses::RecusarDescricao() const { throw Exception(QString::fromUtf8("Descrição inválida!")); }

void TfrmCadClasses::TravarFoto(bool Travada) {
    FFotoLiberada = !Travada;
    MostrarFoto();
}

void TfrmCadClasses::edtCodigoExit() {
    TDataSet& ds = FClasses->GetDataSet();
    if (IncluindoRegistro()) return;
    TravarFoto(true);
    TfrmCadCodigoManual::edtCodigoExit();
    TravarFoto(!ds.Active() || ds.IsEmpty());
}

void TfrmCadClasses::Incluir() {
    TravarFoto(true);
    TfrmCadCodigoManual::Incluir();
}

void TfrmCadClasses::Cancelar() {
    TfrmCadCodigoManual::Cancelar();
    TravarFoto(true);
}

void TfrmCadClasses::LimparCodigo() {
    TfrmCadCodigoManual::LimparCodigo();
    TravarFoto(true);
}

void TfrmCadClasses::MostrarFoto() {
    TDataSet& ds = FClasses->GetDataSet();
    QPixmap foto;
    if (ds.Active() && !ds.IsEmpty()) foto.loadFromData(ds.FieldByName(QStringLiteral("GFOTO")).AsBytes());
    if (foto.isNull())
        imgFoto->clear();
    else
        imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmCadClasses::GravarFoto(const QByteArray& Dados) {
    TDataSet& ds = FClasses->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    TField& campo = ds.FieldByName(QStringLiteral("GFOTO"));
    if (Dados.isEmpty())
        campo.Clear();
    else
        campo.SetAsBytes(Dados);
    MostrarFoto();
}

void TfrmCadClasses::CopiarFoto() {
    TDataSet& ds = FClasses->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    QPixmap foto;
    if (foto.loadFromData(ds.FieldByName(QStringLiteral("GFOTO")).AsBytes()))
        QGuiApplication::clipboard()->setPixmap(foto);
}

void TfrmCadClasses::ColarFoto() {
    const QPixmap foto = QGuiApplication::clipboard()->pixmap();
    if (foto.isNull()) {
        TDataSet& ds = FClasses->GetDataSet();
        if (!EmEdicao(ds)) ds.Edit();
        return;
    }
    GravarFoto(EmPng(foto));
}

// Cut, not only deleted: the picture stays on the clipboard.
void TfrmCadClasses::ApagarFoto() {
    CopiarFoto();
    GravarFoto(QByteArray());
}

void TfrmCadClasses::EscolherFoto() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        QStringLiteral("Abrir imagem"), QString(),
        QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp);;Todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    QPixmap foto;
    if (!f.open(QIODevice::ReadOnly) || !foto.loadFromData(f.readAll()))
        throw uAppCore::EValidationError(QString::fromUtf8("Não foi possível ler a imagem do arquivo %1.").arg(arquivo));
    GravarFoto(EmPng(foto));
}

TfrmCadSubClasses::TfrmCadSubClasses(QWidget* Owner) : TfrmCadCodigoManual(Owner) {
    setObjectName(QStringLiteral("frmCadSubClasses"));
    SetCaption(QStringLiteral("Cadastro de Subgrupos de Produto"));
    SetChavePrograma(QStringLiteral("SUBCLASSES"));
    edtCodigo->setToolTip(QStringLiteral("Código do subgrupo"));
    // The listing stays reachable through the action (and the main menu)
    // although the button is off the toolbar.
    OcultarImpressao(*this);
    actImprimir->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        TqrSubClasses::Visualizar();
    };
}

TfrmCadSubClasses::~TfrmCadSubClasses() {
    DSDados.SetDataSet(nullptr);
    delete FSubClasses;
}

void TfrmCadSubClasses::FormCreate() {
    FSubClasses = new TProdSubClasses(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FSubClasses);
    FSubClasses->FindByKey(QVariant());
    SetPesquisa(&TfrmDlgPesquisaSubClasse::Pesquisar);
    DSDados.SetDataSet(&FSubClasses->GetDataSet());
    TfrmCadCodigoManual::FormCreate();
}

void TfrmCadSubClasses::Exibir(const QVariant& Codigo) {
    Abrir<TfrmCadSubClasses>(QStringLiteral("SUBCLASSES"), Codigo);
}

void TfrmCadSubClasses::RecusarCodigo() const {
    throw uAppCore::EValidationError(QString::fromUtf8("Codigo inválido"));
}

void TfrmCadSubClasses::RecusarDescricao() const {
    throw uAppCore::EValidationError(QString::fromUtf8("Descrição inválida"));
}
