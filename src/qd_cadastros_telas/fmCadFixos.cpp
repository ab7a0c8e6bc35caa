#include "fmCadFixos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <uAppCorePermissoes.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmBancos.h>
#include <dmFixos.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCodDesc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <functional>

namespace fmCadFixos_impl {

// Runs a step when the focus leaves a control for another control of the
// window; a message box or a popup taking the focus is no leaving.
class TAoSair : public QObject {
public:
    TAoSair(QWidget* Controle, std::function<void()> Passo) : QObject(Controle), FPasso(std::move(Passo)) {
        Controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(Evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) Guard(FPasso);
        return false;
    }

private:
    std::function<void()> FPasso;
};

// The code-and-description searches the entry's codes come from.
class TPesquisaTabela : public TfrmDlgPesquisaCodDesc {
public:
    TPesquisaTabela(QString Codigo, QString Descricao, QString Tabela, const QString& Titulo)
        : FCodigo(std::move(Codigo)), FDescricao(std::move(Descricao)), FTabela(std::move(Tabela)) {
        SetCaption(Titulo);
        TColumns& colunas = DBGrid1->Columns();
        colunas.Clear();
        colunas.Add(FCodigo.toUpper(), QString::fromUtf8("Código"));
        colunas.Add(FDescricao.toUpper(), QString::fromUtf8("Descrição")).SetWidth(337);
    }

protected:
    QString CampoCodigo() const override { return FCodigo; }
    QString CampoDescricao() const override { return FDescricao; }
    QString NomeTabela() const override { return FTabela; }

private:
    QString FCodigo, FDescricao, FTabela;
};

}  // namespace fmCadFixos_impl

using namespace fmCadFixos_impl;

QVariant TfrmCadFixos::PesquisarTabela(const char* Codigo, const char* Descricao, const char* Tabela,
                                       const char* Titulo) {
    TFormPtr<TPesquisaTabela> dialogo(
        TForm::Create<TPesquisaTabela>(QString::fromLatin1(Codigo), QString::fromLatin1(Descricao),
                                       QString::fromLatin1(Tabela), QString::fromUtf8(Titulo)));
    if (dialogo->ShowModal() != mrOk) return {};
    return dialogo->GetCodigo();
}

TfrmCadFixos::TfrmCadFixos(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

TfrmCadFixos::~TfrmCadFixos() {
    DSTotal.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmCadFixos::CriarComponentes() {
    SetClientSize(640, 330);
    actDataSetPost->SetShortCut(QKeySequence(Qt::Key_F2));
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 12, 16, 12);
    grade->setHorizontalSpacing(6);
    auto Rotulo = [&](QLabel*& L, const char* Nome, const QString& Texto) {
        L = new QLabel(Texto, painel);
        L->setObjectName(QString::fromLatin1(Nome));
    };
    auto Campo = [&](TDBEdit*& E, const char* Nome, const char* Coluna, TDataSource& Fonte, bool SoLeitura = false) {
        E = new TDBEdit(painel, QString::fromLatin1(Nome));
        E->SetDataSource(&Fonte);
        E->SetDataField(QString::fromLatin1(Coluna));
        if (SoLeitura) {
            E->SetReadOnly(true);
            E->setFocusPolicy(Qt::NoFocus);
        }
    };
    auto Botao = [&](TSpeedButton*& B, const char* Nome) {
        B = new TSpeedButton(painel, QString::fromLatin1(Nome));
        B->SetFlat(true);
    };

    Rotulo(lblCodigo, "lblCodigo", QStringLiteral("&Código:"));
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->SetText(QStringLiteral("000"));
    edtCodigo->setFixedWidth(70);
    lblCodigo->setBuddy(edtCodigo);
    Botao(SpeedButton3, "SpeedButton3");
    Rotulo(lblDescricao, "lblDescricao", QString::fromUtf8("Descrição:"));
    Campo(dbeDescricao, "dbeDescricao", "DESCRICAO", DSDados);
    Rotulo(lblDocumento, "lblDocumento", QStringLiteral("Documento:"));
    Campo(dbeDocumento, "dbeDocumento", "DOCUMENTO", DSDados);
    dbeDocumento->setMaxLength(14);
    Rotulo(lblDia, "lblDia", QStringLiteral("Dia:"));
    Campo(dbeDia, "dbeDia", "DIA_VENCTO", DSDados);
    dbeDia->setMaxLength(2);
    dbeDia->setFixedWidth(40);
    Rotulo(lblCategoria, "lblCategoria", QStringLiteral("Categoria:"));
    Campo(dbeCategoria_ID, "dbeCategoria_ID", "CATEGORIA_ID", DSDados);
    Campo(edtDescCateg, "edtDescCateg", "DESCR_CATEGORIA", DSDados, true);
    Botao(spdFindCategoria, "spdFindCategoria");
    Rotulo(lblParticipante, "lblParticipante", QStringLiteral("Fornecedor:"));
    Campo(dbeFornecedor_ID, "dbeFornecedor_ID", "FORNECEDOR_ID", DSDados);
    Campo(edtNomeForn, "edtNomeForn", "NOME_PARTICIPANTE", DSDados, true);
    Botao(spdFindForn, "spdFindForn");
    Rotulo(lblValor, "lblValor", QStringLiteral("Valor:"));
    Campo(dbeValor, "dbeValor", "VALOR", DSDados);
    dckInativo = new TDBCheckBox(painel, QStringLiteral("dckInativo"));
    dckInativo->SetCaption(QStringLiteral("Inativo"));
    dckInativo->SetDataSource(&DSDados);
    dckInativo->SetDataField(QStringLiteral("INATIVO"));
    Rotulo(lblTotal, "lblTotal", QStringLiteral("Total:"));
    Campo(edtTotal, "edtTotal", "SUMTOTAL", DSTotal, true);
    Rotulo(lblTipoDoc, "lblTipoDoc", QStringLiteral("Tipo Doc.:"));
    cboTipoDoc = new TztDbValueCombobox(painel, QStringLiteral("cboTipoDoc"));
    cboTipoDoc->SetStyle(csDropDownList);
    cboTipoDoc->SetDataSource(&DSDados);
    cboTipoDoc->SetDataField(QStringLiteral("TIPO_DOC"));
    Rotulo(lblBanco, "lblBanco", QStringLiteral("Banco:"));
    Campo(dbeBanco, "dbeBanco", "ACODBANCO", DSDados);
    dbeBanco->setToolTip(QStringLiteral("Código do Banco onde o cliente tem conta"));
    Campo(edtNomeBanco, "edtNomeBanco", "DESCR_BANCO", DSDados, true);
    Botao(spdFindBanco, "spdFindBanco");
    Rotulo(lblCentroCusto, "lblCentroCusto", QStringLiteral("Centro de custo:"));
    Campo(edtCentroCusto, "edtCentroCusto", "CENTRO_CUSTO_ID", DSDados);
    Campo(edtDescrCentroCusto, "edtDescrCentroCusto", "DESCR_CENTRO_CUSTO", DSDados, true);
    Botao(spdFindCentroCusto, "spdFindCentroCusto");

    // Caption, code (or edit), search button, description: one row each.
    const struct {
        QWidget* Rotulo;
        QWidget* Codigo;
        QWidget* Botao;
        QWidget* Descricao;
    } linhas[] = {
        {lblCodigo, edtCodigo, SpeedButton3, nullptr},
        {lblDescricao, nullptr, nullptr, dbeDescricao},
        {lblDocumento, dbeDocumento, nullptr, nullptr},
        {lblDia, dbeDia, nullptr, nullptr},
        {lblCategoria, dbeCategoria_ID, spdFindCategoria, edtDescCateg},
        {lblParticipante, dbeFornecedor_ID, spdFindForn, edtNomeForn},
        {lblValor, dbeValor, nullptr, dckInativo},
        {lblTipoDoc, cboTipoDoc, nullptr, nullptr},
        {lblBanco, dbeBanco, spdFindBanco, edtNomeBanco},
        {lblCentroCusto, edtCentroCusto, spdFindCentroCusto, edtDescrCentroCusto},
        {lblTotal, edtTotal, nullptr, nullptr},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        grade->addWidget(l.Rotulo, linha, 0);
        if (l.Codigo) grade->addWidget(l.Codigo, linha, 1);
        if (l.Botao) grade->addWidget(l.Botao, linha, 2);
        if (l.Descricao) grade->addWidget(l.Descricao, linha, l.Codigo ? 3 : 1, 1, l.Codigo ? 1 : 3);
        ++linha;
    }
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(linha, 1);
    AdicionarAoCorpo(painel);

    spdFindCategoria->setToolTip(QStringLiteral("Clique aqui para pesquisar as Categorias."));
    spdFindBanco->setToolTip(QStringLiteral("Clique aqui para pesquisar os Bancos."));
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadFixos::edtCodigoExit);
    Ligar(dbeDocumento, &TztCustomEdit::Exit, this, &TfrmCadFixos::dbeDocumentoExit);
    Ligar(SpeedButton3, &QToolButton::clicked, this, [this] { PesquisarFixo(); });
    Ligar(spdFindForn, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdFindCategoria, &QToolButton::clicked, this, &TfrmCadFixos::PesquisarCategoria);
    Ligar(spdFindBanco, &QToolButton::clicked, this, &TfrmCadFixos::PesquisarBanco);
    Ligar(spdFindCentroCusto, &QToolButton::clicked, this, &TfrmCadFixos::PesquisarCentroCusto);
    Ligar(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this] { AtualizarCobranca(); });
    // A typed thousands separator becomes the decimal one: "1.5" is 1,50.
    InstalarFiltro(dbeValor, &TfrmToolBarForm::PercentualKeyPress);
}

void TfrmCadFixos::Vincular(TFixos* Fixos) {
    FFixos = Fixos;
    SetBizObj(Fixos);
    DSDados.SetDataSet(&Fixos->GetDataSet());
    DSTotal.SetDataSet(&Fixos->qrySumTotal);
    Fixos->FindByKey(QVariant());
}

void TfrmCadFixos::FormCreate() {
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    for (TSpeedButton* b : {SpeedButton3, spdFindCategoria, spdFindForn, spdFindBanco, spdFindCentroCusto})
        b->SetGlyph(glifo);
    SetBotaoPesquisa(SpeedButton3);
    FFixos->AtualizarTotal();
    AtualizarCobranca();
}

void TfrmCadFixos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCadDataSet::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    QWidget* foco = ActiveControl();
    if (foco == edtCodigo)
        PesquisarFixo();
    else if (foco == dbeCategoria_ID)
        PesquisarCategoria();
    else if (foco == dbeFornecedor_ID)
        PesquisarParticipante();
    else if (foco == dbeBanco)
        PesquisarBanco();
    else if (foco == edtCentroCusto)
        PesquisarCentroCusto();
    else
        return;
    Key = 0;
}

void TfrmCadFixos::LiberarCodigo(const QString& Texto) {
    edtCodigo->SetText(Texto);
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadFixos::Incluir() {
    TfrmCadDataSet::Incluir();
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    dbeDescricao->setFocus(Qt::OtherFocusReason);
    AtualizarCobranca();
}

bool TfrmCadFixos::Validar() {
    TDataSet& ds = FFixos->GetDataSet();
    auto Texto = [&](const char* Campo) { return ds.FieldByName(QString::fromLatin1(Campo)).AsString().trimmed(); };
    auto Recusar = [](const QString& Mensagem, QWidget* Controle) {
        MostrarAviso(Mensagem);
        Controle->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (!Texto("ACODBANCO").isEmpty() && !TBancos().CheckExist(Texto("ACODBANCO")))
        return Recusar(QString::fromUtf8("Banco não cadastrado"), dbeBanco);
    if (!Texto("CATEGORIA_ID").isEmpty() && ds.FieldByName(QStringLiteral("DESCR_CATEGORIA")).IsNull())
        return Recusar(QString::fromUtf8("Categoria não cadastrada"), dbeCategoria_ID);
    if (Texto("DESCRICAO").isEmpty())
        return Recusar(QString::fromUtf8("Atenção! Não são aceitos registros com a descrição em branco"), dbeDescricao);
    if (Texto("DOCUMENTO").isEmpty())
        return Recusar(QString::fromUtf8("Atenção! Não são aceitos registros com número de documento em branco"),
                       dbeDocumento);
    const int dia = ds.FieldByName(QStringLiteral("DIA_VENCTO")).AsInteger();
    if (dia < 1 || dia > 31) return Recusar(QString::fromUtf8("Dia do vencimento inválido"), dbeDia);
    if (ds.FieldByName(QStringLiteral("VALOR")).AsCurrency() <= Currency())
        return Recusar(QString::fromUtf8("Valor inválido: deve ser maior que zero"), dbeValor);
    return true;
}

// The screen's checks, then the row written and committed in the screen's
// transaction; a refused write is rolled back and what was typed stays.
void TfrmCadFixos::Gravar() {
    if (!Validar()) return;
    GravarNaSessao(FSessao.get(), [&] {
        FFixos->Post();
    });
    LiberarCodigo(FFixos->FieldByName(QStringLiteral("ID")).AsString());
}

void TfrmCadFixos::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QString::fromUtf8("Exclusão"))) return;
    GravarNaSessao(FSessao.get(), [&] {
        AntesExcluir();
        FFixos->Delete();
    });
    LiberarCodigo(QStringLiteral("0"));
}

void TfrmCadFixos::Cancelar() {
    TfrmCadDataSet::Cancelar();
    LiberarCodigo(edtCodigo->Text() == u"(Auto)" ? QStringLiteral("0") : edtCodigo->Text());
}

void TfrmCadFixos::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    const TDataSet* ds = DSDados.DataSet();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadFixos::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (FFixos->FindByKey(edtCodigo->Text())) {
        AtualizarCobranca();
        return;
    }
    MostrarAviso(QString::fromUtf8("Registro não encontrado"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TfrmCadFixos::dbeDocumentoExit() {
    TDataSet& ds = FFixos->GetDataSet();
    const QString documento = ds.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed();
    if (documento.isEmpty() && EmEdicao(ds))
        MostrarAviso(QString::fromUtf8("Atenção! Não são aceitos registros com número de documento em branco"));
    else if (ds.State() == dsInsert && FFixos->DocumentoExiste(documento))
        MostrarAviso(QString::fromUtf8("Já existe um registro gravado com esse mesmo documento"));
}

void TfrmCadFixos::DefinirTiposDoc(std::span<const TTipoDocumento> Tipos) {
    QStringList legendas, codigos;
    for (const TTipoDocumento& t : Tipos) {
        legendas << QString::fromUtf8(t.Legenda);
        codigos << QString::fromLatin1(t.Codigo);
    }
    cboTipoDoc->SetItems(legendas);
    cboTipoDoc->SetValues(codigos);
}

void TfrmCadFixos::AdicionarLinha(QLabel* Rotulo, QWidget* Controle, int Colunas) {
    auto* grade = static_cast<QGridLayout*>(dbeBanco->parentWidget()->layout());
    Rotulo->setParent(dbeBanco->parentWidget());
    Controle->setParent(dbeBanco->parentWidget());
    const int linha = grade->rowCount();
    grade->addWidget(Rotulo, linha, 0);
    grade->addWidget(Controle, linha, 1, 1, Colunas);
}

void TfrmCadFixos::PerguntarGravarAoSair(QWidget* Controle, const QString& Titulo) {
    auto perguntar = [this, Titulo] {
        if (!EmEdicao(FFixos->GetDataSet())) return;
        if (MessageBox(QStringLiteral("Deseja gravar agora?"), Titulo, MB_YESNO | MB_ICONQUESTION) == IDYES)
            actDataSetPost->Execute();
    };
    // An edit asks after it wrote what was typed into its field.
    if (auto* edit = qobject_cast<TztCustomEdit*>(Controle))
        Ligar(edit, &TztCustomEdit::Exit, this, perguntar);
    else
        new TAoSair(Controle, perguntar);
}

void TfrmCadFixos::MostrarCodigo(const QVariant& Codigo) {
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(VarToStr(Codigo));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadFixos::Atribuir(const QString& Campo, const QVariant& Valor) {
    TDataSet& ds = FFixos->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    ds.FieldByName(Campo).SetValue(Valor);
}

void TfrmCadFixos::PesquisarCategoria() {
    const QVariant codigo = PesquisarTabela("acodcategoria", "adescricao", "categoria", "Pesquisa de Categorias");
    if (!VarIsNull(codigo)) Atribuir(QStringLiteral("CATEGORIA_ID"), codigo);
}

void TfrmCadFixos::PesquisarBanco() {
    const QVariant codigo = PesquisarTabela("acodbanco", "adescricao", "bancos", "Pesquisa de Bancos");
    if (!VarIsNull(codigo)) Atribuir(QStringLiteral("ACODBANCO"), VarToStr(codigo));
}

// The column keeps the cost centre's id, as the working query joins it.
void TfrmCadFixos::PesquisarCentroCusto() {
    const QVariant codigo = PesquisarTabela("id", "descricao", "centro_custos", "Pesquisa de centro de custos");
    if (!VarIsNull(codigo)) Atribuir(QStringLiteral("CENTRO_CUSTO_ID"), codigo);
}
