#include "fmLanRequisicao.h"

#include "dmRequisicoes.h"
#include "fmDlgPesquisaRequisicoes.h"
#include "repRequisicao.h"
#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgPesquisaUsuario.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmLanRequisicao_impl {

// The sector whose available stock a line of the kind at Posicao takes.
int SetorDoTipo(int Posicao) { return Posicao == 1 ? 6 : Posicao == 2 ? 1 : 4; }

}  // namespace fmLanRequisicao_impl

using namespace fmLanRequisicao_impl;

TfrmLanRequisicao::TfrmLanRequisicao(QWidget* Owner) : TfrmCadDataSet(Owner), FProdutos(nullptr, false, 0) {
    CriarComponentes();
}

TfrmLanRequisicao::~TfrmLanRequisicao() {
    DSItens.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmLanRequisicao::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanRequisicao"));
    SetCaption(QStringLiteral("Lançamento de Requisições de Estoque"));
    resize(820, 600);
    SetChavePrograma(QStringLiteral("LANREQUISICAO"));
    tbLocalizar->hide();

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto* cabecalho = new QGroupBox(corpo);
    auto* g = new QGridLayout(cabecalho);
    edtNumero = new TztEdit(cabecalho, QStringLiteral("edtNumero"));
    edtNumero->SetOptions(foNumeric);
    edtNumero->SetMaxLength(9);
    edtNumero->SetText(QStringLiteral("0"));
    spdFindRequisicao = uCamposEstoque::BotaoPesquisa(cabecalho, "spdFindRequisicao", "Clique aqui para pesquisar as Requisições.");
    edtRequisitante = uCamposEstoque::CampoDB(cabecalho, "edtRequisitante", DSDados, "REQUISITANTE_ID", false);
    spdFindRequisitante = uCamposEstoque::BotaoPesquisa(cabecalho, "spdFindRequisitante", "Clique aqui para pesquisar os Usuários.");
    edtNomeRequisitante = uCamposEstoque::CampoDB(cabecalho, "edtNomeRequisitante", DSDados, "NOME_REQUISITANTE", true);
    edtDhLanc = uCamposEstoque::CampoDB(cabecalho, "edtDhLanc", DSDados, "DH_LANC", true);
    edtDhAtend = uCamposEstoque::CampoDB(cabecalho, "edtDhAtend", DSDados, "DH_ATEND", true);
    cbxTipo = new QComboBox(cabecalho);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    mmoObservacoes = new TDBMemo(cabecalho, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoObservacoes->setMaximumHeight(60);

    const auto rotulo = [cabecalho](const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), cabecalho);
        l->setBuddy(Companheiro);
        return l;
    };
    const auto comBotao = [](QWidget* Edit, QToolButton* Botao) {
        auto* l = new QHBoxLayout;
        l->addWidget(Edit);
        l->addWidget(Botao);
        return l;
    };
    g->addWidget(rotulo("&Número:", edtNumero), 0, 0);
    g->addLayout(comBotao(edtNumero, spdFindRequisicao), 0, 1);
    g->addWidget(rotulo("Data Lanç.:", edtDhLanc), 0, 2);
    g->addWidget(edtDhLanc, 0, 3);
    g->addWidget(rotulo("Data Atend.:", edtDhAtend), 0, 4);
    g->addWidget(edtDhAtend, 0, 5);
    g->addWidget(rotulo("&Requisitante:", edtRequisitante), 1, 0);
    g->addLayout(comBotao(edtRequisitante, spdFindRequisitante), 1, 1);
    g->addWidget(edtNomeRequisitante, 1, 2, 1, 4);
    g->addWidget(rotulo("&Tipo:", cbxTipo), 2, 0);
    g->addWidget(cbxTipo, 2, 1, 1, 5);
    g->addWidget(rotulo("&Observações:", mmoObservacoes), 3, 0);
    g->addWidget(mmoObservacoes, 3, 1, 1, 5);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    auto* entrada = new QGroupBox(QStringLiteral("Itens"), corpo);
    auto* e = new QGridLayout(entrada);
    edtProduto = new TztEdit(entrada, QStringLiteral("edtProduto"));
    spdFindProduto = uCamposEstoque::BotaoPesquisa(entrada, "spdFindProduto", "Clique aqui para pesquisar os Produtos.");
    edtDescricao = uCamposEstoque::SoLeitura(entrada, "edtDescricao");
    edtUnidade = uCamposEstoque::SoLeitura(entrada, "edtUnidade");
    edtQtde = new TNumEdit(entrada, QStringLiteral("edtQtde"));
    edtQtde->SetDecimals(3);
    btnLancar = new TztButton(entrada);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    btnLancar->SetCaption(QStringLiteral("Lançar"));
    auto* lblProduto = new QLabel(QStringLiteral("&Produto (F3):"), entrada);
    lblProduto->setBuddy(edtProduto);
    auto* lblQtde = new QLabel(QStringLiteral("Qtde Req:"), entrada);
    lblQtde->setBuddy(edtQtde);
    e->addWidget(lblProduto, 0, 0);
    e->addLayout(comBotao(edtProduto, spdFindProduto), 0, 1);
    e->addWidget(edtDescricao, 0, 2);
    e->addWidget(edtUnidade, 0, 3);
    e->addWidget(lblQtde, 0, 4);
    e->addWidget(edtQtde, 0, 5);
    e->addWidget(btnLancar, 0, 6);
    e->setColumnStretch(2, 1);
    edtUnidade->setMaximumWidth(50);
    edtQtde->setMaximumWidth(100);

    dbgItens = new TztDBGrid(corpo, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    dbgItens->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"ACODPRODUTO", "Codigo", 90},
                   {"AREFERENCIA", "Referência", 110},
                   {"ADESCRICAO", "Descrição", 360},
                   {"QTDE", "Quant", 90},
                   {"AUNIDADE", "Un", 40}};
    for (const auto& c : colunas) {
        TColumn& coluna = dbgItens->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(qstrcmp(c.Campo, "QTDE") != 0);
    }

    auto* v = new QVBoxLayout(corpo);
    v->addWidget(cabecalho);
    v->addWidget(entrada);
    v->addWidget(dbgItens, 1);
    AdicionarAoCorpo(corpo);

    setTabOrder(edtNumero, edtRequisitante);
    setTabOrder(edtRequisitante, cbxTipo);
    setTabOrder(cbxTipo, mmoObservacoes);
    setTabOrder(mmoObservacoes, edtProduto);
    setTabOrder(edtProduto, edtQtde);
    setTabOrder(edtQtde, btnLancar);
    setTabOrder(btnLancar, dbgItens);

    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmLanRequisicao::edtNumeroExit);
    Ligar(edtProduto, &TztCustomEdit::Exit, this, &TfrmLanRequisicao::edtProdutoExit);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmLanRequisicao::btnLancarClick);
    Ligar(spdFindRequisicao, &QToolButton::clicked, this, &TfrmLanRequisicao::spdFindRequisicaoClick);
    Ligar(spdFindRequisitante, &QToolButton::clicked, this, &TfrmLanRequisicao::spdFindRequisitanteClick);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmLanRequisicao::spdFindProdutoClick);
    Ligar(cbxTipo, &QComboBox::currentIndexChanged, this, &TfrmLanRequisicao::tipoAlterado);
    Ligar(dbgItens, &QAbstractItemView::doubleClicked, this, [this] {
        ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeAcessar);
        if (!FRequisicao->GetItens().IsEmpty())
            TfrmCadProdutos::Exibir(FRequisicao->GetItens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
}

// The object works in the screen's session; bound before the base opens the screen.
void TfrmLanRequisicao::FormCreate() {
    btnLancar->setEnabled(false);
    FRequisicao = new TRequisicoes(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FRequisicao);
    FRequisicao->FindByKey(-1);
    DSDados.SetDataSet(&FRequisicao->GetDataSet());
    DSItens.SetDataSet(&FRequisicao->GetItens());
    TfrmCadDataSet::FormCreate();
    LimparEntrada();
    if (Config) TConfig::ConfigurarEditCodProduto(*edtProduto);
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    for (QToolButton* b : {spdFindRequisicao, spdFindRequisitante, spdFindProduto}) b->setIcon(imagem);
    cbxTipo->addItem(TRequisicoes::DescricaoTipo(0), QStringLiteral("0"));
    if (Config && Config->TemModuloProducao()) cbxTipo->addItem(TRequisicoes::DescricaoTipo(1), QStringLiteral("1"));
    cbxTipo->setEnabled(false);
    TDataSet& cabecalho = FRequisicao->GetDataSet();
    for (const char* c : {"REQUISITANTE_ID", "APROVADOR_ID", "ATENDENTE_ID"})
        cabecalho.FieldByName(QString::fromLatin1(c)).OnChange = [this](TField& F) { NomeDoUsuario(F); };
}

void TfrmLanRequisicao::LimparEntrada() {
    edtProduto->SetText(QString());
    edtDescricao->SetText(QString());
    edtUnidade->SetText(QString());
    edtQtde->SetAsFloat(1);
    btnLancar->setEnabled(false);
}

// A user code typed or searched shows its name; an unknown one is refused.
void TfrmLanRequisicao::NomeDoUsuario(TField& Campo) {
    static const QHash<QString, std::pair<const char*, const char*>> nomes = {
        {QStringLiteral("REQUISITANTE_ID"), {"NOME_REQUISITANTE", "Requisitante/Usuário não cadastrado"}},
        {QStringLiteral("APROVADOR_ID"), {"NOME_APROVADOR", "Aprovador/Usuário não cadastrado"}},
        {QStringLiteral("ATENDENTE_ID"), {"NOME_ATENDENTE", "Atendente/Usuário não cadastrado"}}};
    const auto par = nomes.value(Campo.FieldName().toUpper());
    if (!par.first || Campo.IsNull()) return;
    TField& nome = Campo.DataSet()->FieldByName(QString::fromLatin1(par.first));
    QString texto;
    if (TUsuarios::ObterNomeUsuario(Campo.AsInteger(), texto)) {
        nome.SetAsString(texto);
        return;
    }
    nome.Clear();
    Campo.Clear();
    throw uAppCore::EValidationError(QString::fromUtf8(par.second));
}

void TfrmLanRequisicao::tipoAlterado() {
    TDataSet& d = FRequisicao->GetDataSet();
    if (!EmEdicao(d) || cbxTipo->currentIndex() < 0) return;
    d.FieldByName(QStringLiteral("TIPO")).SetAsString(cbxTipo->currentData().toString());
}

void TfrmLanRequisicao::edtNumeroExit() {
    const int numero = edtNumero->Text().trimmed().toInt();
    if (numero <= 0 && !FInserindo) {
        Incluir();
        return;
    }
    if (FInserindo) return;
    if (!FRequisicao->FindByKey(numero)) {
        edtNumero->setFocus();
        throw uAppCore::ERecNotFoundError(QStringLiteral("Requisição não encontrada"));
    }
    cbxTipo->setCurrentIndex(cbxTipo->findData(FRequisicao->GetDataSet().FieldByName(QStringLiteral("TIPO")).AsString()));
    cbxTipo->setEnabled(false);
}

void TfrmLanRequisicao::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    FRequisicao->Append();
    FInserindo = true;
    FRequisicao->SetNomeRequisitante(QString());
    edtNumero->setEnabled(false);
    edtNumero->SetText(QStringLiteral("(Auto)"));
    cbxTipo->setEnabled(true);
    cbxTipo->setCurrentIndex(0);
    tipoAlterado();
    if (cbxTipo->isVisible()) cbxTipo->setFocus();
}

void TfrmLanRequisicao::edtProdutoExit() {
    btnLancar->setEnabled(false);
    const QString codigo = uCamposEstoque::CodigoProduto(*edtProduto);
    if (codigo.isEmpty()) return;
    bool achado = false;
    if (GetLocalConfig().GetUsarCodBarras())
        achado = FProdutos.LocalizarPorCodBarras(codigo);
    else if (Config && Config->GetReferenciaOuCodigo())
        achado = FProdutos.LocalizarPorReferencia(codigo);
    else
        achado = FProdutos.FindByKey(codigo);
    btnLancar->setEnabled(achado);
    if (!achado) {
        edtDescricao->SetText(QStringLiteral("PRODUTO NÃO CADASTRADO"));
        QApplication::beep();
        return;
    }
    if (FProdutos.GetInativo()) {
        MostrarAviso(QStringLiteral("Produto inativo"));
        edtProduto->setFocus();
        return;
    }
    edtDescricao->SetText(FProdutos.GetDescricao());
    edtUnidade->SetText(FProdutos.GetUnidade());
    TClientDataSet& itens = FRequisicao->GetItens();
    TClientDataSet copia;
    copia.CloneCursor(itens, true);
    edtQtde->SetAsFloat(copia.Locate(QStringLiteral("ACODPRODUTO"), FProdutos.GetCodProduto())
                            ? copia.FieldByName(QStringLiteral("QTDE")).AsFloat()
                            : 1);
}

void TfrmLanRequisicao::btnLancarClick() {
    TItemRequisicao item{FProdutos.GetCodProduto(), FProdutos.GetDescricao(), FProdutos.GetUnidade(),
                         FProdutos.GetReferencia(), edtQtde->AsFloat()};
    // The stock of the sector the kind takes from, read afresh.
    TProdutos produto(nullptr, false, 0);
    if (!produto.FindByKey(item.Codigo))
        throw uAppCore::EValidationError(Format(QStringLiteral("Produto \"%s\" não localizado"), {item.Codigo}));
    if (produto.GetEstoqueSetor(SetorDoTipo(cbxTipo->currentIndex()), teDisponivel) + 0.00001 < item.Qtde)
        throw EOperacaoInvalida(QStringLiteral("Não há estoque disponível do produto para o lançamento da requisição"));
    LancarItem(item);
    LimparEntrada();
    edtProduto->setFocus();
}

void TfrmLanRequisicao::LancarItem(const TItemRequisicao& Item) {
    TClientDataSet& itens = FRequisicao->GetItens();
    TDataSet& cabecalho = FRequisicao->GetDataSet();
    if (cabecalho.IsEmpty() && !EmEdicao(cabecalho)) throw uAppCore::EValidationError(QStringLiteral("Erro: Nenhuma requisição em edição"));
    const bool existe = itens.Locate(QStringLiteral("ACODPRODUTO"), Item.Codigo);
    try {
        if (std::fabs(Item.Qtde) <= 0.00001) {
            if (existe) itens.Delete();
            return;
        }
        if (existe) {
            itens.Edit();
        } else {
            if (Item.Qtde <= 0) throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida"));
            itens.Append();
        }
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(Item.Codigo);
        itens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(Item.Qtde);
        itens.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(Item.Descricao);
        itens.FieldByName(QStringLiteral("AUNIDADE")).SetAsString(Item.Unidade);
        itens.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(Item.Referencia);
        itens.Post();
    } catch (...) {
        if (EmEdicao(itens)) itens.Cancel();
        throw;
    }
}

bool TfrmLanRequisicao::Aplicar() {
    return AplicarNaSessao(FSessao.get(), [&] { return FRequisicao->ApplyUpdates(); });
}

void TfrmLanRequisicao::Gravar() {
    TDataSet& cabecalho = FRequisicao->GetDataSet();
    if (EmEdicao(cabecalho)) cabecalho.Post();
    if (!FInserindo) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    const QString status = FRequisicao->GetStatus().trimmed();
    if (status == u"C" || status == u"B") {
        MostrarAviso(status == u"C" ? QStringLiteral("Não é possivel alterar uma requisição cancelada")
                                    : QStringLiteral("Não é possivel alterar uma requisição baixada"));
        edtNumero->setFocus();
        return;
    }
    if (MessageBox(QStringLiteral("Confirma a gravação da requisição?"), QStringLiteral("Salvar Requisição"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!Aplicar()) return;
    edtNumero->setEnabled(true);
    edtNumero->SetText(QString::number(FRequisicao->GetId()));
    edtNumero->setFocus();
    FInserindo = false;
    cbxTipo->setEnabled(false);
    if (MessageBox(Format(QStringLiteral("Requisição gravada com sucesso. Deseja impimir a requisição Nº %.6d"),
                          {FRequisicao->GetId()}),
                   QStringLiteral("Lançamento de Requisições"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        Imprimir();
}

void TfrmLanRequisicao::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (FRequisicao->GetDataSet().IsEmpty()) return;
    if (MessageBox(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FRequisicao->Delete();
    if (!Aplicar()) return;
    edtNumero->SetText(QString());
}

void TfrmLanRequisicao::Cancelar() {
    TDataSet& cabecalho = FRequisicao->GetDataSet();
    if (EmEdicao(FRequisicao->GetItens())) FRequisicao->GetItens().Cancel();
    if (EmEdicao(cabecalho)) cabecalho.Cancel();
    FRequisicao->CancelarAtualizacoes();
    if (!FInserindo) edtNumero->setFocus();
    FRequisicao->FindByKey(QVariant());
    LimparEntrada();
    FInserindo = false;
    edtNumero->setEnabled(true);
    edtNumero->SetText(QString());
    cbxTipo->setEnabled(false);
}

void TfrmLanRequisicao::Imprimir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrRequisicao::Imprimir(FRequisicao->GetId());
}

void TfrmLanRequisicao::spdFindRequisicaoClick() {
    if (FInserindo) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr resultado;
    if (!TfrmDlgPesquisaRequisicoes::Pesquisar(resultado)) return;
    edtNumero->SetText(QString::number(resultado->GetInteger(QStringLiteral("id"))));
    edtNumeroExit();
}

void TfrmLanRequisicao::spdFindRequisitanteClick() {
    ExigirDireito(QStringLiteral("USUARIOS"), &TPermissoes::PodeConsultar);
    IBundlePtr resultado;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(resultado, 4)) return;
    TDataSet& d = FRequisicao->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("REQUISITANTE_ID")).SetAsInteger(resultado->GetInteger(QStringLiteral("codigo")));
    d.FieldByName(QStringLiteral("NOME_REQUISITANTE")).SetAsString(resultado->GetString(QStringLiteral("nome")));
}

void TfrmLanRequisicao::spdFindProdutoClick() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(7);
    if (!dados) return;
    edtProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    edtProdutoExit();
    edtQtde->setFocus();
}

void TfrmLanRequisicao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Shift == TShiftState()) {
        QWidget* foco = QApplication::focusWidget();
        if (Key == VK_F3) {
            Key = 0;
            if (foco == edtNumero)
                Guard([this] { spdFindRequisicaoClick(); });
            else if (foco == edtRequisitante)
                Guard([this] { spdFindRequisitanteClick(); });
            else if (foco == edtProduto)
                Guard([this] { spdFindProdutoClick(); });
            return;
        }
        if (Key == VK_F9 && (foco == dbgItens || dbgItens->isAncestorOf(foco))) {
            Key = 0;
            edtProduto->setFocus();
            return;
        }
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}
