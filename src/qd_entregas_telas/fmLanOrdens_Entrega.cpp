#include "fmLanOrdens_Entrega.h"

#include "fmDlgPesquisaEntregas.h"
#include "repRomaneioEntrega.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <dmOrdens_Entrega.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <fmDlgVisualizaRelatorio.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

TfrmLanOrdens_Entrega::TfrmLanOrdens_Entrega(QWidget* Owner) : TfrmCadEntregasBase(Owner) { CriarComponentes(); }

TfrmLanOrdens_Entrega::~TfrmLanOrdens_Entrega() {
    tmrAviso.stop();
    DSItems.SetDataSet(nullptr);
}

void TfrmLanOrdens_Entrega::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanOrdens_Entrega"));
    SetCaption(QStringLiteral("Lançamento de Ordens de Entrega"));
    SetChavePrograma(QStringLiteral("LAN_ORD_ENT"));
    SetClientSize(1040, 640);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setAlignment(Qt::AlignRight);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetDataField(QStringLiteral("ADESCRICAO"));
    edtDescricao->SetMaxLength(100);
    edtDescricao->setFixedWidth(420);

    pnlCorpo = new QWidget(this);
    auto* g = grdCampos = new QGridLayout(pnlCorpo);
    g->setContentsMargins(16, 0, 16, 8);
    g->setHorizontalSpacing(6);
    const auto campo = [this](const char* Nome, const char* Campo, bool SoLeitura, int Largura) {
        auto* e = new TDBEdit(pnlCorpo, QString::fromLatin1(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QString::fromLatin1(Campo));
        if (SoLeitura) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        if (Largura) e->setFixedWidth(Largura);
        return e;
    };
    const auto rotulo = [this](const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), pnlCorpo);
        l->setBuddy(Companheiro);
        return l;
    };
    const auto botao = [this](const char* Nome, const char* Dica) {
        auto* b = new TSpeedButton(pnlCorpo, QString::fromLatin1(Nome));
        b->SetFlat(true);
        b->setToolTip(QString::fromUtf8(Dica));
        return b;
    };

    dvcbStatus = new TztDbValueCombobox(pnlCorpo, QStringLiteral("dvcbStatus"));
    dvcbStatus->SetStyle(csDropDownList);
    dvcbStatus->SetItems({QStringLiteral("Aguardando Entrega"), QStringLiteral("Em entrega"),
                          QStringLiteral("Concluída"), QStringLiteral("Cancelada")});
    dvcbStatus->SetValues({QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("N")});
    dvcbStatus->SetDataSource(&DSDados);
    dvcbStatus->SetDataField(QStringLiteral("STATUS"));
    edtDataLancamento = campo("edtDataLancamento", "DATA_LANCAMENTO", true, 140);
    edtDataMaxConclusao = campo("edtDataMaxConclusao", "DATA_MAX_CONCLUSAO", false, 100);
    edtDataConclusao = campo("edtDataConclusao", "DATA_CONCLUSAO", false, 100);
    InstalarFiltro(edtDataMaxConclusao, &TfrmToolBarForm::DataKeyPress);
    InstalarFiltro(edtDataConclusao, &TfrmToolBarForm::DataKeyPress);
    dbeMotorista = campo("dbeMotorista", "COD_MOTORISTA", false, 70);
    InstalarFiltro(dbeMotorista, &TfrmToolBarForm::SomenteNumerosKeyPress);
    spdFindMotorista = botao("spdFindMotorista", "Pesquisar motoristas (F3)");
    edtNomeMotorista = campo("edtNomeMotorista", "NOME_MOTORISTA", true, 0);
    dbeVeiculo = campo("dbeVeiculo", "COD_VEICULO", false, 70);
    InstalarFiltro(dbeVeiculo, &TfrmToolBarForm::SomenteNumerosKeyPress);
    spdFindVeiculo = botao("spdFindVeiculo", "Pesquisar veículos (F3)");
    edtDescVeiculo = campo("edtDescVeiculo", "DESC_VEICULO", true, 0);
    edtPesoSuportado = campo("edtPesoSuportado", "PESO_SUPORTADO", true, 70);
    mmoObservacoes = new TDBMemo(pnlCorpo, QStringLiteral("mmoObservacoes"));
    mmoObservacoes->SetDataSource(&DSDados);
    mmoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    mmoObservacoes->setMaximumHeight(54);

    const auto comBotao = [](QWidget* Edit, QWidget* Botao, QWidget* Nome, QWidget* Extra = nullptr) {
        auto* l = new QHBoxLayout;
        l->setSpacing(4);
        l->addWidget(Edit);
        l->addWidget(Botao);
        l->addWidget(Nome, 1);
        if (Extra) l->addWidget(Extra);
        return l;
    };
    auto* lblKg = new QLabel(QStringLiteral("Kg"), pnlCorpo);
    auto* linhaVeiculo = comBotao(dbeVeiculo, spdFindVeiculo, edtDescVeiculo, edtPesoSuportado);
    linhaVeiculo->addWidget(lblKg);
    auto* linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(rotulo("Status:", dvcbStatus));
    linhaDatas->addWidget(dvcbStatus);
    linhaDatas->addSpacing(12);
    linhaDatas->addWidget(rotulo("Data Lançamento:", edtDataLancamento));
    linhaDatas->addWidget(edtDataLancamento);
    lblDataMaxConclusao = rotulo("Dt Máx. Conclusão:", edtDataMaxConclusao);
    linhaDatas->addWidget(lblDataMaxConclusao);
    linhaDatas->addWidget(edtDataMaxConclusao);
    linhaDatas->addWidget(rotulo("Data Conclusão:", edtDataConclusao));
    linhaDatas->addWidget(edtDataConclusao);
    linhaDatas->addStretch(1);
    g->addLayout(linhaDatas, 0, 0, 1, 2);
    g->addWidget(rotulo("Motorista:", dbeMotorista), 2, 0);
    g->addLayout(comBotao(dbeMotorista, spdFindMotorista, edtNomeMotorista), 2, 1);
    g->addWidget(rotulo("Veículo:", dbeVeiculo), 3, 0);
    g->addLayout(linhaVeiculo, 3, 1);
    g->addWidget(rotulo("Observações:", mmoObservacoes), 4, 0, Qt::AlignTop);
    g->addWidget(mmoObservacoes, 4, 1);

    lblPedidos = new QLabel(QStringLiteral("Pedidos:"), pnlCorpo);
    dbgItems = new TztDBGrid(pnlCorpo, QStringLiteral("dbgItems"));
    dbgItems->SetDataSource(&DSItems);
    dbgItems->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    lblPedidos->setBuddy(dbgItems);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool Editavel;
    } colunas[] = {{"NUM_DOC", "NF", 70, true},         {"NUM_PED", "Pedido", 70, true},
                   {"NOME_CLIENTE", "Cliente", 230, false}, {"VALOR", "Valor", 90, false},
                   {"DATAEMISSAO", "Emissão", 80, false},   {"FORMA_PAGAMENTO", "Pagamento", 110, false},
                   {"AENDERECO", "Endereço", 180, false},   {"ABAIRRO", "Bairro", 110, false},
                   {"ACIDADE", "Cidade", 110, false},       {"AUF", "UF", 30, false},
                   {"ACEP", "CEP", 75, false},           {"AFONE", "Fone", 110, false}};
    for (const auto& c : colunas) {
        TColumn& coluna = dbgItems->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(!c.Editavel);
    }
    dbgItems->Columns()[0].SetVisible(false);
    dbgItems->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(236, 236, 236);
    };

    lblQtdPedidos = new QLabel(pnlCorpo);
    lblQtdPedidos->setObjectName(QStringLiteral("lblQtdPedidos"));
    lblValorTotal = new QLabel(pnlCorpo);
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    lblPesoTotal = new QLabel(pnlCorpo);
    lblPesoTotal->setObjectName(QStringLiteral("lblPesoTotal"));
    lblAviso = new QLabel(pnlCorpo);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblAviso->setMinimumHeight(lblAviso->fontMetrics().height());
    lblAviso->hide();
    btnImprimir = new QToolButton(pnlCorpo);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setText(QStringLiteral("Imprimir"));
    btnImprimir->setPopupMode(QToolButton::InstantPopup);
    mnuImprimir = new QMenu(btnImprimir);
    mnuImprimir->addAction(QStringLiteral("Visualizar"), this, [this] { Visualizar(); });
    mnuImprimir->addAction(QStringLiteral("Impressao Direta"), this, [this] { ImpressaoDireta(); });
    mnuImprimir->addAction(QStringLiteral("Imprimir / Salvar em PDF"), this, [this] { ImprimirRomaneio(); });
    mnuImprimir->addAction(QStringLiteral("Separação de Mercadoria"), this, [this] { SeparacaoMercadoria(); });
    btnImprimir->setMenu(mnuImprimir);

    auto* totais = new QHBoxLayout;
    totais->addStretch(1);
    for (auto [texto, rotuloTotal] : {std::pair{"Qtd. Pedidos:", lblQtdPedidos}, std::pair{"Valor Total:", lblValorTotal},
                                      std::pair{"Peso Total:", lblPesoTotal}}) {
        totais->addWidget(new QLabel(QString::fromUtf8(texto), pnlCorpo));
        rotuloTotal->setMinimumWidth(90);
        totais->addWidget(rotuloTotal);
    }
    totais->addWidget(btnImprimir);

    auto* v = new QVBoxLayout;
    v->addWidget(lblPedidos);
    v->addWidget(dbgItems, 1);
    v->addWidget(lblAviso);
    v->addLayout(totais);
    g->addLayout(v, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    AdicionarAoCorpo(pnlCorpo);

    // The toolbar's Imprimir: the slip of the order on screen, in the preview.
    actImprimir->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        ImprimirRomaneio();
    };

    tmrAviso.setInterval(750);
    Ligar(&tmrAviso, &QTimer::timeout, this, [this] { PiscarAviso(); });
    Ligar(spdFindMotorista, &QToolButton::clicked, this, [this] { PesquisarMotorista(); });
    Ligar(spdFindVeiculo, &QToolButton::clicked, this, [this] { PesquisarVeiculo(); });
}

void TfrmLanOrdens_Entrega::FormCreate() {
    FOrdem = CriarObjeto<TOrdens_Entrega>(&TfrmDlgPesquisaOrdensEntrega::Pesquisar, QVariant());
    DSItems.SetDataSet(&FOrdem->GetItens());
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindMotorista->SetGlyph(glifo);
    spdFindVeiculo->SetGlyph(glifo);
    AtualizarTotais();
    tmrAviso.start();
}

void TfrmLanOrdens_Entrega::AtualizarTotais() {
    if (!FOrdem) return;
    lblQtdPedidos->setText(QString::number(FOrdem->QtdPedidos()));
    lblValorTotal->setText(QStringLiteral("R$ ") + FOrdem->SumVr_PedTexto());
    lblPesoTotal->setText(FormatFloat(QStringLiteral("#,##0.000"), FOrdem->PesoTotal()) + QStringLiteral(" Kg"));
}

void TfrmLanOrdens_Entrega::PiscarAviso() {
    if (!FOrdem) return;
    AtualizarTotais();
    lblAviso->setText(FOrdem->Aviso());
    lblAviso->setVisible(!FOrdem->Aviso().isEmpty() && !lblAviso->isVisible());
}

void TfrmLanOrdens_Entrega::Pesquisar() {
    if (!IncluindoRegistro()) ExigirDireito(QStringLiteral("LAN_ORD_ENT"), &TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmLanOrdens_Entrega::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (FOrdem->FindByKey(edtCodigo->Text())) return;
    edtCodigo->setFocus(Qt::OtherFocusReason);
    throw uAppCore::ERecNotFoundError(QStringLiteral("Registro não encontrado"));
}

void TfrmLanOrdens_Entrega::Carregar(const QString& Codigo) {
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(Codigo);
    edtCodigoExit();
}

void TfrmLanOrdens_Entrega::Incluir() {
    TfrmCad2Flds::Incluir();
}

// The order and its items go in one apply; a refusal rolls the screen's
// transaction back and leaves everything typed on the screen, pending.
void TfrmLanOrdens_Entrega::Gravar() {
    ExigirDireitoDeGravar();
    GravarObjeto(*FOrdem, [this] { return FOrdem->GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger(); });
    AtualizarTotais();
}

void TfrmLanOrdens_Entrega::Excluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    ExcluirObjeto(*FOrdem);
    FOrdem->FindByKey(QVariant());
    LimparCodigo();
    AtualizarTotais();
}

void TfrmLanOrdens_Entrega::Cancelar() {
    TDataSet& itens = FOrdem->GetItens();
    if (EmEdicao(itens)) itens.Cancel();
    TfrmCad2Flds::Cancelar();
    FOrdem->CancelarAtualizacoes();
    FOrdem->FindByKey(QVariant());
    AtualizarTotais();
}

namespace {

// A name of the operating system's choosing in the temporary folder ("scr...").
QString ArquivoTemporario(QTemporaryFile& Arquivo) {
    Arquivo.setFileTemplate(PastaTemporaria() + QStringLiteral("/scrXXXXXX"));
    if (!Arquivo.open()) return QString();
    Arquivo.close();
    return Arquivo.fileName();
}

}  // namespace

// The row the user is typing goes on the slip as the grid shows it: posted
// as leaving the row would; a new row left empty is dropped.
void TfrmLanOrdens_Entrega::PostarItemDigitado() {
    TDataSet& itens = FOrdem->GetItens();
    if (!EmEdicao(itens)) return;
    if (itens.State() == dsInsert && itens.FieldByName(QStringLiteral("nota_id")).IsNull())
        itens.Cancel();
    else
        itens.Post();
}

void TfrmLanOrdens_Entrega::Visualizar() {
    PostarItemDigitado();
    QTemporaryFile arquivo;
    const QString nome = ArquivoTemporario(arquivo);
    if (nome.isEmpty()) return;
    FOrdem->ImprimirRomaneio(nome, false);
    TfrmDlgVisualizaRelatorio::Visualizar(nome, 137, 0, FOrdem->TituloRomaneio());
}

void TfrmLanOrdens_Entrega::ImprimirRomaneio() {
    PostarItemDigitado();
    TqrRomaneioEntrega::Visualizar(*FOrdem);
}

void TfrmLanOrdens_Entrega::ImpressaoDireta() {
    PostarItemDigitado();
    FOrdem->ImprimirRomaneioDireto();
}

void TfrmLanOrdens_Entrega::SeparacaoMercadoria() {
    PostarItemDigitado();
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, enquanto os dados são coletados"));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    FOrdem->ImprimirSeparacaoMercadoria();
}

void TfrmLanOrdens_Entrega::PesquisarMotorista() {
    int codigo = 0;
    if (!TfrmDlgPesquisaMotorista::Escolher(codigo)) return;
    TDataSet& d = FOrdem->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("COD_MOTORISTA")).SetAsInteger(codigo);
}

void TfrmLanOrdens_Entrega::PesquisarVeiculo() {
    int codigo = 0;
    if (!TfrmDlgPesquisaVeiculos::Escolher(codigo)) return;
    TDataSet& d = FOrdem->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("COD_VEICULO")).SetAsInteger(codigo);
}

void TfrmLanOrdens_Entrega::PesquisarPedido() {
    int numero = 0;
    if (!TfrmDlgPesquisaPedidoEntrega::Escolher(numero)) return;
    TDataSet& itens = FOrdem->GetItens();
    if (!EmEdicao(itens)) itens.IsEmpty() ? itens.Append() : itens.Edit();
    itens.FieldByName(QStringLiteral("NUM_PED")).SetAsInteger(numero);
}

void TfrmLanOrdens_Entrega::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* ativo = ActiveControl();
        if (ativo == dbeMotorista) {
            PesquisarMotorista();
            Key = 0;
            return;
        }
        if (ativo == dbeVeiculo) {
            PesquisarVeiculo();
            Key = 0;
            return;
        }
        if (ativo == dbgItems || (ativo && dbgItems->isAncestorOf(ativo))) {
            TColumn* f = dbgItems->SelectedField();
            if (f && f->FieldName().compare(QStringLiteral("NUM_DOC"), Qt::CaseInsensitive) == 0)
                MostrarAviso(QStringLiteral("Sem pequisa de Nota Fiscal"));
            else
                PesquisarPedido();
            Key = 0;
            return;
        }
    }
    // The grid keeps its own keys.
    if (ActiveControl() == dbgItems) return;
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}
