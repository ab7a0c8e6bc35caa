#include "fmLanOcorrencias.h"

#include "dmOcorrencias.h"
#include "fmDlgListaOcorrProd.h"
#include "fmDlgPesquisaOcorrencias.h"
#include "repComandaGarantia.h"
#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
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

namespace fmLanOcorrencias_impl {

// The station's sector, whose available stock the occurrences take.
int SetorDaEstacao() {
    if (!Config) return -1;
    QVariant setor;
    Config->GetSetorEstacao(setor);
    return setor.isValid() && !setor.isNull() && setor.toInt() > 0 ? setor.toInt() : -1;
}

}  // namespace fmLanOcorrencias_impl

namespace flo = fmLanOcorrencias_impl;

TfrmLanOcorrencias::TfrmLanOcorrencias(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

TfrmLanOcorrencias::~TfrmLanOcorrencias() {
    DSItens.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmLanOcorrencias::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanOcorrencias"));
    SetCaption(QStringLiteral("Lançamento de Ocorrências"));
    resize(900, 580);
    tbLocalizar->hide();

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto* cabecalho = new QGroupBox(corpo);
    auto* g = new QGridLayout(cabecalho);
    edtNumero = new TztEdit(cabecalho, QStringLiteral("edtNumero"));
    edtNumero->SetOptions(foNumeric);
    edtNumero->SetMaxLength(6);
    edtNumero->setFixedWidth(90);
    spdFindOcorrencia = uCamposEstoque::BotaoPesquisa(cabecalho, "spdFindOcorrencia", "Clique aqui para pesquisar as ocorrência");
    edtDataLanc = uCamposEstoque::CampoDB(cabecalho, "edtDataLanc", DSDados, "DATA_LANC", true);
    edtCliente = uCamposEstoque::CampoDB(cabecalho, "edtCliente", DSDados, "CLIENTE_ID", false);
    edtCliente->setFixedWidth(90);
    spdFindCliente = uCamposEstoque::BotaoPesquisa(cabecalho, "spdFindCliente", "Clique aqui para pesquisar os clientes");
    edtNomeCliente = uCamposEstoque::CampoDB(cabecalho, "edtNomeCliente", DSDados, "ANOME", true);
    cbxStatus = new QComboBox(cabecalho);
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    for (int s = 0; s <= 3; ++s) cbxStatus->addItem(TOcorrencias::DescricaoStatus(s));
    cbxStatus->setCurrentIndex(-1);
    cbxStatus->setEnabled(false);
    edtPrevRetorno = uCamposEstoque::CampoDB(cabecalho, "edtPrevRetorno", DSDados, "PREV_RETORNO", false);
    edtPrevRetorno->setFixedWidth(100);
    edtJustificativa = uCamposEstoque::CampoDB(cabecalho, "edtJustificativa", DSDados, "JUSTIFICATIVA", false);
    mmoObservacoes = new TDBMemo(cabecalho, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoObservacoes->setMaximumHeight(60);

    const auto rotulo = [cabecalho](const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), cabecalho);
        l->setBuddy(Companheiro);
        return l;
    };
    const auto comBotao = [](QWidget* Edit, QToolButton* Botao, QWidget* Resto = nullptr) {
        auto* l = new QHBoxLayout;
        l->addWidget(Edit);
        l->addWidget(Botao);
        if (Resto)
            l->addWidget(Resto, 1);
        else
            l->addStretch();
        return l;
    };
    g->addWidget(rotulo("&Número:", edtNumero), 0, 0);
    g->addLayout(comBotao(edtNumero, spdFindOcorrencia), 0, 1);
    g->addWidget(rotulo("Data Lanc.:", edtDataLanc), 0, 2);
    g->addWidget(edtDataLanc, 0, 3);
    g->addWidget(rotulo("&Cliente:", edtCliente), 1, 0);
    g->addLayout(comBotao(edtCliente, spdFindCliente, edtNomeCliente), 1, 1, 1, 3);
    g->addWidget(rotulo("Status:", cbxStatus), 2, 0);
    g->addWidget(cbxStatus, 2, 1);
    g->addWidget(rotulo("Prev. &Retorno:", edtPrevRetorno), 2, 2);
    g->addWidget(edtPrevRetorno, 2, 3, Qt::AlignLeft);
    g->addWidget(rotulo("&Justificativa:", edtJustificativa), 3, 0);
    g->addWidget(edtJustificativa, 3, 1, 1, 3);
    g->addWidget(rotulo("&Observações:", mmoObservacoes), 4, 0);
    g->addWidget(mmoObservacoes, 4, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* lblItens = new QLabel(QStringLiteral("&Itens:"), corpo);
    dbgItens = new TztDBGrid(corpo, QStringLiteral("dbgItens"));
    lblItens->setBuddy(dbgItens);
    dbgItens->SetDataSource(&DSItens);
    dbgItens->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool SoLeitura;
    } colunas[] = {{"ACODPRODUTO", "Cód. Produto", 100, false}, {"ADESCRICAO", "Descrição", 230, true},
                   {"AREFERENCIA", "Referência", 100, true},    {"QT_RETIRADA", "Qtde Retirada", 90, false},
                   {"NUM_SERIE", "Num. Série", 110, false},     {"FABRICANTE_ID", "Fabricante", 70, false},
                   {"ARAZAOSOCIAL", "Razão Social", 200, true}, {"PEDIDOID", "Pedido", 70, false}};
    for (const auto& c : colunas) {
        TColumn& coluna = dbgItens->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(c.SoLeitura);
    }

    auto* v = new QVBoxLayout(corpo);
    v->addWidget(cabecalho);
    v->addWidget(lblItens);
    v->addWidget(dbgItens, 1);
    AdicionarAoCorpo(corpo);

    setTabOrder(edtNumero, edtCliente);
    setTabOrder(edtCliente, edtPrevRetorno);
    setTabOrder(edtPrevRetorno, edtJustificativa);
    setTabOrder(edtJustificativa, mmoObservacoes);
    setTabOrder(mmoObservacoes, dbgItens);

    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmLanOcorrencias::edtNumeroExit);
    Ligar(spdFindOcorrencia, &QToolButton::clicked, this, &TfrmLanOcorrencias::spdFindOcorrenciaClick);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmLanOcorrencias::spdFindClienteClick);
}

// The object works in the screen's session, on the station's sector.
void TfrmLanOcorrencias::FormCreate() {
    FOcorrencia = new TOcorrencias(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado(), flo::SetorDaEstacao());
    if (Config) FOcorrencia->SetDigitosProduto(Config->GetQtdeDigCodProduto());
    SetBizObj(FOcorrencia);
    FOcorrencia->FindByKey(QVariant());
    DSDados.SetDataSet(&FOcorrencia->GetDataSet());
    DSItens.SetDataSet(&FOcorrencia->GetItens());
    TfrmCadDataSet::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindOcorrencia->setIcon(imagem);
    spdFindCliente->setIcon(imagem);
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
}

void TfrmLanOcorrencias::MostrarStatus() {
    TDataSet& d = FOcorrencia->GetDataSet();
    cbxStatus->setCurrentIndex(d.IsEmpty() && !EmEdicao(d) ? -1 : FOcorrencia->GetStatus());
}

void TfrmLanOcorrencias::edtNumeroExit() {
    if (FInserindo) return;
    const int numero = edtNumero->Text().trimmed().toInt();
    if (numero <= 0) return;
    if (!FOcorrencia->FindByKey(numero)) {
        MostrarStatus();
        MessageBox(QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        edtNumero->setFocus();
        return;
    }
    edtNumero->SetText(Format(QStringLiteral("%.6d"), {numero}));
    MostrarStatus();
    if (FOcorrencia->GetStatus() >= 1) {
        MessageBox(QStringLiteral("Ocorrência já finalizada"), QStringLiteral("Aviso"), MB_OK | MB_ICONERROR);
        edtNumero->setFocus();
    }
}

void TfrmLanOcorrencias::Incluir() {
    FOcorrencia->FindByKey(QVariant());
    FOcorrencia->Append();
    FInserindo = true;
    edtNumero->setEnabled(false);
    edtNumero->SetText(QStringLiteral("(Auto)"));
    MostrarStatus();
    edtCliente->setFocus();
}

bool TfrmLanOcorrencias::Aplicar() {
    return AplicarNaSessao(FSessao.get(), [&] { return FOcorrencia->ApplyUpdates(); });
}

void TfrmLanOcorrencias::Gravar() {
    TDataSet& cabecalho = FOcorrencia->GetDataSet();
    if (EmEdicao(FOcorrencia->GetItens())) FOcorrencia->GetItens().Post();
    if (EmEdicao(cabecalho)) cabecalho.Post();
    const auto fim = qScopeGuard([this] { FInserindo = false; });
    try {
        if (!Aplicar()) return;
    } catch (const uAppCore::EValidationError& E) {
        if (E.Message().startsWith(QStringLiteral("A data de previsão"))) edtPrevRetorno->setFocus();
        throw;
    }
    const int id = FOcorrencia->GetId();
    MostrarInformacao(QStringLiteral("Ocorrência gravada com sucesso!"));
    edtNumero->setEnabled(true);
    edtNumero->SetText(Format(QStringLiteral("%.6d"), {id}));
    FOcorrencia->FindByKey(QVariant());
    MostrarStatus();
}

void TfrmLanOcorrencias::Excluir() {
    if (FOcorrencia->GetDataSet().IsEmpty()) return;
    FOcorrencia->Delete();
    if (!Aplicar()) return;
    MessageBox(QStringLiteral("Ocorrência excluida com sucesso!"), QStringLiteral("Excluir"), MB_OK | MB_ICONINFORMATION);
    edtNumero->SetText(QString());
    MostrarStatus();
}

void TfrmLanOcorrencias::Cancelar() {
    TDataSet& cabecalho = FOcorrencia->GetDataSet();
    if (EmEdicao(FOcorrencia->GetItens())) FOcorrencia->GetItens().Cancel();
    if (EmEdicao(cabecalho)) cabecalho.Cancel();
    FOcorrencia->CancelarAtualizacoes();
    FOcorrencia->FindByKey(QVariant());
    FInserindo = false;
    edtNumero->setEnabled(true);
    edtNumero->SetText(QString());
    edtNumero->setFocus();
    MostrarStatus();
}

void TfrmLanOcorrencias::spdFindOcorrenciaClick() {
    if (FInserindo) return;
    int id = 0;
    if (!TfrmDlgPesquisaOcorrencias::Pesquisar(id)) return;
    edtNumero->SetText(Format(QStringLiteral("%.6d"), {id}));
    edtNumeroExit();
}

void TfrmLanOcorrencias::spdFindClienteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    TDataSet& d = FOcorrencia->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    d.FieldByName(QStringLiteral("ANOME")).SetAsString(dados->GetString(QStringLiteral("nome")));
}

void TfrmLanOcorrencias::PesquisarProdutoDaLinha() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(10);
    if (!dados) return;
    TClientDataSet& itens = FOcorrencia->GetItens();
    if (!EmEdicao(itens)) itens.IsEmpty() ? itens.Append() : itens.Edit();
    itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmLanOcorrencias::PesquisarFabricanteDaLinha() {
    if (!FInserindo) ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFabricantes=True;"), false))
        return;
    TClientDataSet& itens = FOcorrencia->GetItens();
    if (!EmEdicao(itens)) itens.IsEmpty() ? itens.Append() : itens.Edit();
    itens.FieldByName(QStringLiteral("FABRICANTE_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanOcorrencias::ListarOcorrenciasDoProduto() {
    const QString codigo = FOcorrencia->GetItens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    TfrmDlgListaOcorrProd::Exibir(codigo);
}

void TfrmLanOcorrencias::Imprimir() {
    if (FOcorrencia->GetDataSet().IsEmpty()) return;
    TqrComandaGarantia::ImprimirOcorrencia(FOcorrencia->GetId());
}

void TfrmLanOcorrencias::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Shift == TShiftState() && (Key == VK_F3 || Key == VK_F4)) {
        QWidget* foco = QApplication::focusWidget();
        const bool naGrade = foco == dbgItens || dbgItens->isAncestorOf(foco);
        const QString coluna = naGrade && dbgItens->SelectedField() ? dbgItens->SelectedField()->FieldName() : QString();
        const Word tecla = Key;
        Key = 0;
        if (tecla == VK_F4 && naGrade)
            Guard([this] { ListarOcorrenciasDoProduto(); });
        else if (foco == edtNumero)
            Guard([this] { spdFindOcorrenciaClick(); });
        else if (foco == edtCliente)
            Guard([this] { spdFindClienteClick(); });
        else if (coluna == QLatin1String("ACODPRODUTO"))
            Guard([this] { PesquisarProdutoDaLinha(); });
        else if (coluna == QLatin1String("FABRICANTE_ID"))
            Guard([this] { PesquisarFabricanteDaLinha(); });
        else
            Key = tecla;
        if (Key == 0) return;
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}
