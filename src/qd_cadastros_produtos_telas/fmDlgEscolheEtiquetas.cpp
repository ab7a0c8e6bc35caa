#include "fmDlgEscolheEtiquetas.h"

#include "repEtiquetasDePrecoRuvo.h"
#include "uCodigosEtiquetas.h"
#include "uEmissorEtiqueta.h"

#include <Cp1252.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmConfigImpressoras.h>
#include <dmFornecedores.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <uSQLNegocio.h>
#include <uUtilidadesImpressao.h>
#include <ztDBCtrls.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgEscolheEtiquetas_impl {

const char* const Campos[] = {"ACODPRODUTO", "ACODBARRAS", "AREFERENCIA"};

QByteArray Registro(const QString& Texto) { return Cp1252::Encode(Texto) + "\r\n"; }

QString Digitos(int Valor, int Largura) { return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')); }

// The price of a PPLA record: thousands separators, two decimals, ten wide.
QString PrecoPPLA(Currency Preco) { return QStringLiteral("%1").arg(FormatCurr(QStringLiteral("#,##0.00"), Preco), 10); }

QButtonGroup* Opcoes(QWidget* Pai, const QString& Titulo, const QStringList& Itens, int Colunas, QGroupBox*& Caixa) {
    Caixa = new QGroupBox(Titulo, Pai);
    auto* grade = new QGridLayout(Caixa);
    auto* grupo = new QButtonGroup(Caixa);
    for (int i = 0; i < Itens.size(); ++i) {
        auto* r = new QRadioButton(Itens[i], Caixa);
        grupo->addButton(r, i);
        grade->addWidget(r, i / Colunas, i % Colunas);
    }
    return grupo;
}

void Marcar(QButtonGroup* Grupo, int Indice) {
    if (QAbstractButton* b = Grupo->button(Indice)) b->setChecked(true);
    else if (QAbstractButton* primeiro = Grupo->button(0)) primeiro->setChecked(true);
}

}  // namespace fmDlgEscolheEtiquetas_impl

using namespace fmDlgEscolheEtiquetas_impl;

std::function<IPrintingDevicePtr(const QString&)> TfrmDlgEscolheEtiquetas::CriarDispositivo =
    [](const QString& Impressora) -> IPrintingDevicePtr { return std::make_shared<TSpoolerPrintingDevice>(Impressora); };

std::function<void(TQuickRep&, bool)> TfrmDlgEscolheEtiquetas::ExibirFolha = [](TQuickRep& Folha, bool Visualizar) {
    if (Visualizar)
        Folha.PreviewModal();
    else
        Folha.Print();
};

TfrmDlgEscolheEtiquetas::TfrmDlgEscolheEtiquetas(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FProdutos(std::make_unique<TProdutos>()) {
    setObjectName(QStringLiteral("frmDlgEscolheEtiquetas"));
    SetCaption(QStringLiteral("Impressão de Etiquetas"));
    SetClientSize(860, 560);
    CriarLista();
    CriarControles();
}

TfrmDlgEscolheEtiquetas::~TfrmDlgEscolheEtiquetas() {
    TLocalConfig& local = GetLocalConfig();
    local.SetTipoComplementoDescricaoEtiqueta(rgpComplementoDescricao->checkedId());
    if (!(Config && Config->GetCodCliente() == 40 && Config->GetLayoutEtiqueta() == 2))
        local.SetImprimePrecoEtiqueta(chkImprimirPreco->isChecked());
    local.SetTipoNomeEmpresaEtiqueta(rgpTipoNomeEmpresa->checkedId());
    local.SetTipoCodigoEtiqueta(cboTipoCodigo->currentIndex());
    local.SetImprimeBarrasEtiqueta(chkCodigoBarras->isChecked());
    local.SetEtiquetaTop(edtTop->AsFloat());
    local.SetEtiquetaBotton(edtBotton->AsFloat());
    local.SetEtiquetaLeft(edtLeft->AsFloat());
    local.SetEtiquetaRight(edtRight->AsFloat());
    dsEtiquetas.SetDataSet(nullptr);
    for (const auto& campo : cdsEtiquetas.Fields()) {
        campo->OnChange = nullptr;
        campo->OnSetText = nullptr;
    }
}

void TfrmDlgEscolheEtiquetas::CriarLista() {
    const struct {
        const char* Campo;
        TFieldType Tipo;
        int Tamanho;
    } campos[] = {{"ACODPRODUTO", ftString, 14}, {"ACODBARRAS", ftString, 14},  {"AREFERENCIA", ftString, 30},
                  {"ADESCRICAO", ftString, 45},  {"QUANTIDADE", ftInteger, 0}, {"NPRECOVENDA", ftCurrency, 0},
                  {"ALOCALIZACAO", ftString, 20}, {"NOME_FORNECEDOR", ftString, 30}};
    for (const auto& c : campos)
        cdsEtiquetas.FieldDefs().Add(QLatin1String(c.Campo), c.Tipo, c.Tamanho,
                                     QLatin1String(c.Campo) == QLatin1String("NPRECOVENDA"));
    cdsEtiquetas.CreateDataSet();
    cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    for (TChave chave : {Codigo, Barras, Referencia})
        cdsEtiquetas.FieldByName(QLatin1String(Campos[chave])).OnChange = [this, chave](TField& F) {
            CompletarLinha(chave, F);
        };
    cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).OnSetText = [this](TField& F, const QString& Texto) {
        CodigoDigitado(F, Texto);
    };
    dsEtiquetas.SetDataSet(&cdsEtiquetas);
}

void TfrmDlgEscolheEtiquetas::CriarControles() {
    auto* layout = new QVBoxLayout(Corpo());
    DBGrid1 = new TztDBGrid(Corpo(), QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&dsEtiquetas);
    DBGrid1->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool SoLeitura;
    } grade[] = {{"ACODPRODUTO", "Código*", 90, false},       {"ACODBARRAS", "Codigo de Barras*", 115, false},
                 {"AREFERENCIA", "Referência*", 95, false},   {"ADESCRICAO", "Descrição", 250, true},
                 {"QUANTIDADE", "Qtde", 50, false},           {"NPRECOVENDA", "Preço", 75, true},
                 {"NOME_FORNECEDOR", "Fornecedor", 140, true}};
    for (const auto& c : grade) {
        TColumn& col = colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        col.SetWidth(c.Largura);
        col.SetReadOnly(c.SoLeitura);
    }
    // Selected rows keep the window's text colour.
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Foreground = DBGrid1->palette().color(QPalette::WindowText);
    };
    DBGrid1->OnTitleClick = [this](TColumn& Coluna) { OrdenarPelaColuna(*DBGrid1, Coluna); };
    pmnGrid = new QMenu(DBGrid1);
    pmnGrid->setObjectName(QStringLiteral("pmnGrid"));
    QAction* copiar = pmnGrid->addAction(QStringLiteral("Copiar valor pra todos"));
    copiar->setObjectName(QStringLiteral("mnuCopiarValor"));
    Ligar(copiar, &QAction::triggered, this, [this] { CopiarValorParaTodos(); });
    pmnGrid->addSeparator();
    QAction* carregar = pmnGrid->addAction(QStringLiteral("Carregar do arquivo..."));
    carregar->setObjectName(QStringLiteral("mnuCarregarArquivo"));
    Ligar(carregar, &QAction::triggered, this, [this] {
        const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Carregar do arquivo"), QString(),
                                                                   QStringLiteral("Arquivos Texto (*.txt)"));
        if (!arquivo.isEmpty()) CarregarDoArquivo(arquivo);
    });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { pmnGrid->popup(DBGrid1->viewport()->mapToGlobal(P)); });
    layout->addWidget(DBGrid1, 1);
    CriarNavegador(layout);

    TLocalConfig& local = GetLocalConfig();
    auto* opcoes = new QHBoxLayout;
    auto* esquerda = new QFormLayout;
    edtPosicaoInicial = new QSpinBox(Corpo());
    edtPosicaoInicial->setObjectName(QStringLiteral("edtPosicaoInicial"));
    edtPosicaoInicial->setRange(1, 59);
    edtPosicaoInicial->setValue(1);
    esquerda->addRow(QStringLiteral("Iniciar impressão a partir da etiqueta N°:"), edtPosicaoInicial);
    auto* margens = new QGroupBox(QStringLiteral("Margens"), Corpo());
    auto* grade2 = new QGridLayout(margens);
    const struct {
        const char* Nome;
        const char* Rotulo;
        TNumEdit** Edit;
        double Valor;
    } edits[] = {{"edtTop", "Superior", &edtTop, local.GetEtiquetaTop()},
                 {"edtBotton", "Inferior", &edtBotton, local.GetEtiquetaBotton()},
                 {"edtLeft", "Esquerda", &edtLeft, local.GetEtiquetaLeft()},
                 {"edtRight", "Direita", &edtRight, local.GetEtiquetaRight()}};
    int i = 0;
    for (const auto& e : edits) {
        *e.Edit = new TNumEdit(margens, QLatin1String(e.Nome));
        (*e.Edit)->SetAsFloat(e.Valor);
        (*e.Edit)->setFixedWidth(60);
        grade2->addWidget(new QLabel(QLatin1String(e.Rotulo), margens), i / 2, (i % 2) * 2);
        grade2->addWidget(*e.Edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    esquerda->addRow(margens);
    auto* modelo = new QLabel(QStringLiteral("Modelo etiqueta: PIMACO  A4251  21,2 x 38,2 cm"), Corpo());
    modelo->setObjectName(QStringLiteral("lblModelo"));
    esquerda->addRow(modelo);
    opcoes->addLayout(esquerda);

    auto* meio = new QVBoxLayout;
    chkCodigoBarras = new QCheckBox(QStringLiteral("Imprimir código de barras"), Corpo());
    chkCodigoBarras->setObjectName(QStringLiteral("chkCodigoBarras"));
    chkCodigoBarras->setChecked(local.GetImprimeBarrasEtiqueta());
    meio->addWidget(chkCodigoBarras);
    cboTipoCodigo = new QComboBox(Corpo());
    cboTipoCodigo->setObjectName(QStringLiteral("cboTipoCodigo"));
    cboTipoCodigo->addItems({QStringLiteral("Código"), QStringLiteral("Cód. barras"), QStringLiteral("Referência")});
    cboTipoCodigo->setCurrentIndex(qBound(0, local.GetTipoCodigoEtiqueta(), 2));
    meio->addWidget(cboTipoCodigo);
    chkImprimirPreco = new QCheckBox(QStringLiteral("Imprimir preço"), Corpo());
    chkImprimirPreco->setObjectName(QStringLiteral("chkImprimirPreco"));
    chkImprimirPreco->setChecked(local.GetImprimePrecoEtiqueta());
    meio->addWidget(chkImprimirPreco);
    meio->addStretch();
    opcoes->addLayout(meio);

    auto* direita = new QVBoxLayout;
    QGroupBox* caixa = nullptr;
    rgpTipoNomeEmpresa = Opcoes(Corpo(), QStringLiteral("Nome da Empresa..."),
                                {QStringLiteral("Fantasia"), QStringLiteral("Razão Social")}, 2, caixa);
    Marcar(rgpTipoNomeEmpresa, local.GetTipoNomeEmpresaEtiqueta());
    direita->addWidget(caixa);
    rgpComplementoDescricao =
        Opcoes(Corpo(), QStringLiteral("Detalhes do produto..."),
               {QStringLiteral("Observação"), QStringLiteral("Localização"), QStringLiteral("Fornecedor")}, 3, caixa);
    Marcar(rgpComplementoDescricao, local.GetTipoComplementoDescricaoEtiqueta());
    direita->addWidget(caixa);
    direita->addStretch();
    opcoes->addLayout(direita);
    layout->addLayout(opcoes);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { Guard([this] { btnOkClick(); }); });
}

void TfrmDlgEscolheEtiquetas::CriarNavegador(QBoxLayout* Layout) {
    DBNavigator1 = new QWidget(Corpo());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* botoes = new QHBoxLayout(DBNavigator1);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(0);
    TClientDataSet& l = cdsEtiquetas;
    const struct {
        const char* Nome;
        const char* Texto;
        const char* Dica;
        std::function<void()> Acao;
    } navegador[] = {
        {"btnPrimeiro", "|<", "Primeiro registro", [&l] { l.First(); }},
        {"btnAnterior", "<", "Registro anterior", [&l] { l.Prior(); }},
        {"btnProximo", ">", "Próximo registro", [&l] { l.Next(); }},
        {"btnUltimo", ">|", "Último registro", [&l] { l.Last(); }},
        {"btnIncluir", "+", "Incluir registro", [&l] { l.Insert(); }},
        {"btnExcluir", "-", "Excluir registro", [this] { ExcluirLinha(); }},
        {"btnGravar", "\u2713", "Gravar registro", [&l] {
             if (l.State() != dsBrowse) l.Post();
         }},
        {"btnCancelar", "\u2717", "Cancelar edição", [&l] {
             if (l.State() != dsBrowse) l.Cancel();
         }},
    };
    for (const auto& b : navegador) {
        auto* botao = new QToolButton(DBNavigator1);
        botao->setObjectName(QLatin1String(b.Nome));
        botao->setText(QString::fromUtf8(b.Texto));
        botao->setToolTip(QString::fromUtf8(b.Dica));
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setFixedSize(26, 22);
        botoes->addWidget(botao);
        Ligar(botao, &QToolButton::clicked, this, [acao = b.Acao] { Guard(acao); });
    }
    botoes->addStretch();
    Layout->addWidget(DBNavigator1);
}

void TfrmDlgEscolheEtiquetas::ExcluirLinha() {
    if (cdsEtiquetas.IsEmpty() && cdsEtiquetas.State() == dsBrowse) return;
    if (cdsEtiquetas.State() == dsInsert) {
        cdsEtiquetas.Cancel();
        return;
    }
    if (Confirmar(QStringLiteral("Confirma a exclusão do registro?"), QStringLiteral("Impressão de Etiquetas")))
        cdsEtiquetas.Delete();
}

void TfrmDlgEscolheEtiquetas::Exibir() {
    TFormPtr<TfrmDlgEscolheEtiquetas> f(TForm::Create<TfrmDlgEscolheEtiquetas>());
    f->ShowModal();
}

void TfrmDlgEscolheEtiquetas::ExibirProdutos(const QList<TProdutoEtiqueta>& Produtos) {
    TFormPtr<TfrmDlgEscolheEtiquetas> f(TForm::Create<TfrmDlgEscolheEtiquetas>());
    for (const TProdutoEtiqueta& p : Produtos) {
        // A product without a barcode would leave its row without a price, refused on posting.
        if (p.CodBarras.trimmed().isEmpty())
            f->AdicionarPorCodigo(p.CodProduto, p.Quantidade);
        else
            f->AdicionarPorCodBarras(p.CodBarras, p.Quantidade);
    }
    f->ShowModal();
}

void TfrmDlgEscolheEtiquetas::AdicionarPorCodigo(const QString& CodProduto, int Quantidade, const QVariant& Preco) {
    Adicionar(Codigo, CodProduto, Quantidade, Preco);
}

void TfrmDlgEscolheEtiquetas::AdicionarPorCodBarras(const QString& CodBarras, int Quantidade, const QVariant& Preco) {
    Adicionar(Barras, CodBarras, Quantidade, Preco);
}

void TfrmDlgEscolheEtiquetas::Adicionar(TChave Chave, const QString& Valor, int Quantidade, const QVariant& Preco) {
    cdsEtiquetas.Append();
    try {
        cdsEtiquetas.FieldByName(QLatin1String(Campos[Chave])).SetAsString(Valor);
        cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(Quantidade);
        if (!Preco.isNull()) cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).SetValue(Preco);
        cdsEtiquetas.Post();
    } catch (...) {
        if (cdsEtiquetas.State() != dsBrowse) cdsEtiquetas.Cancel();
        throw;
    }
}

void TfrmDlgEscolheEtiquetas::CompletarLinha(TChave Chave, TField& Campo) {
    if (FSuprimir[Chave]) return;
    const QString valor = Campo.AsString();
    if (valor.isEmpty()) return;
    TProdutos& p = *FProdutos;
    const bool achou = Chave == Barras   ? p.LocalizarPorCodBarras(valor)
                       : Chave == Codigo ? p.LocalizarPorCodigo(valor)
                                         : p.LocalizarPorReferencia(valor);
    if (!achou) {
        static const char* const mensagens[] = {"Produto não localizado pelo código: \"%1\"",
                                                "Produto não localizado pelo código de barras: \"%1\"",
                                                "Produto não localizado pela referência: \"%1\""};
        MostrarAviso(QString::fromUtf8(mensagens[Chave]).arg(valor));
        // The grid must not see the row go while it is still being inserted: it would post it.
        cdsEtiquetas.DisableControls();
        const auto liberar = qScopeGuard([this] { cdsEtiquetas.EnableControls(); });
        cdsEtiquetas.Cancel();
        Abort();
    }
    cdsEtiquetas.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(p.GetDescricao());
    const QString chaves[] = {p.GetCodProduto(), p.GetCodBarras(), p.GetReferencia()};
    for (TChave outra : {Codigo, Barras, Referencia}) {
        if (outra == Chave) continue;
        FSuprimir[outra] = true;
        const auto liberar = qScopeGuard([this, outra] { FSuprimir[outra] = false; });
        cdsEtiquetas.FieldByName(QLatin1String(Campos[outra])).SetAsString(chaves[outra]);
    }
    cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(1);
    cdsEtiquetas.FieldByName(QStringLiteral("ALOCALIZACAO")).SetAsString(p.GetLocalizacao());
    QString fornecedor;
    if (TFornecedores::ObterNome(p.GetCodFornecedor(), fornecedor))
        cdsEtiquetas.FieldByName(QStringLiteral("NOME_FORNECEDOR")).SetAsString(fornecedor);
    cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).SetAsCurrency(p.GetPrecoVenda());
}

void TfrmDlgEscolheEtiquetas::CodigoDigitado(TField& Campo, const QString& Texto) {
    const int digitos = Config ? Config->GetQtdeDigCodProduto() : 0;
    if ((Config && Config->GetReferenciaOuCodigo()) || GetLocalConfig().GetUsarCodBarras() || digitos <= 0) {
        Campo.SetAsString(Texto);
        return;
    }
    Campo.SetAsString(QStringLiteral("%1").arg(StrToInt(Texto.trimmed()), digitos, 10, QLatin1Char('0')));
}

void TfrmDlgEscolheEtiquetas::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    if (!cdsEtiquetas.IsEmpty()) cdsEtiquetas.First();
}

void TfrmDlgEscolheEtiquetas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && !(Shift & ssShift) && DBGrid1->hasFocus()) {
        Key = 0;
        Guard([this] { PesquisarProduto(); });
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgEscolheEtiquetas::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10) || !dados) return;
    if (cdsEtiquetas.IsEmpty())
        cdsEtiquetas.Append();
    else if (cdsEtiquetas.State() == dsBrowse)
        cdsEtiquetas.Edit();
    cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(dados->GetString(QStringLiteral("codigo")));
    cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(1);
}

void TfrmDlgEscolheEtiquetas::CopiarValorParaTodos() {
    TColumn* coluna = DBGrid1->SelectedField();
    if (!coluna || cdsEtiquetas.IsEmpty()) return;
    if (cdsEtiquetas.State() != dsBrowse) cdsEtiquetas.Post();
    TField& campo = cdsEtiquetas.FieldByName(coluna->FieldName());
    const double valor = StrToFloat(campo.AsString());
    const TCursorGuard ampulheta;
    const TBookmark atual = cdsEtiquetas.GetBookmark();
    cdsEtiquetas.DisableControls();
    const auto liberar = qScopeGuard([&] {
        cdsEtiquetas.GotoBookmark(atual);
        cdsEtiquetas.EnableControls();
    });
    for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next()) {
        cdsEtiquetas.Edit();
        campo.SetAsFloat(valor);
        cdsEtiquetas.Post();
    }
}

void TfrmDlgEscolheEtiquetas::CarregarDoArquivo(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(Arquivo));
    const QStringList codigos = LerCodigosEtiquetas(arquivo.readAll());
    const TCursorGuard ampulheta;
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde enquanto os produtos são carregados..."));
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    for (const QString& codigo : codigos) {
        status->SetMensagem(QStringLiteral("Carregando o item ") + codigo);
        AdicionarPorCodigo(codigo, 1);
    }
}

QString TfrmDlgEscolheEtiquetas::CodigoDaLinha() const {
    const int tipo = cboTipoCodigo->currentIndex();
    return cdsEtiquetas.FieldByName(QLatin1String(Campos[tipo < 0 || tipo > 2 ? 0 : tipo])).AsString();
}

void TfrmDlgEscolheEtiquetas::btnOkClick() {
    if (cdsEtiquetas.State() != dsBrowse) cdsEtiquetas.Post();
    if (cdsEtiquetas.IsEmpty()) throw Exception(QStringLiteral("Não há nada para imprimir"));
    cdsEtiquetas.DisableControls();
    cdsEtiquetas.First();
    const auto liberar = qScopeGuard([this] {
        cdsEtiquetas.First();
        cdsEtiquetas.EnableControls();
    });
    const int layout = Config ? Config->GetLayoutEtiqueta() : 0;
    switch (layout) {
        case 1: ImprimirTermica(); break;
        case 2: ImprimirPPLA(); break;
        case 0:
        case 3: ImprimirFolha(layout); break;
        default:
            throw uAppCore::EValidationError(QStringLiteral(
                "Nenhum layout de etiqueta foi definido nas configurações do sistema. Verifique e tente novamente"));
    }
}

void TfrmDlgEscolheEtiquetas::ImprimirTermica() {
    TLocalConfig& local = GetLocalConfig();
    const int cliente = Config ? Config->GetCodCliente() : 0;
    auto config = std::make_shared<TConfiguration>();
    QString nome, fone;
    // The company logged on: another one on the same database has its own name.
    const QVariantMap empresa{{QStringLiteral("acodemp"), CodigoEmpresaAtual()}};
    LerPrimeiroTexto(QStringLiteral("select anomefantasia from cademp where acodemp = :acodemp"), empresa, nome);
    LerPrimeiroTexto(QStringLiteral("select afone from cademp where acodemp = :acodemp"), empresa, fone);
    config->SetString(QStringLiteral("empresa.nome"), nome);
    config->SetString(QStringLiteral("empresa.fone"), fone);
    config->SetBoolean(QStringLiteral("etiqueta.codbarras.imprimir"), chkCodigoBarras->isChecked());
    config->SetString(QStringLiteral("etiqueta.codbarras.tipo"),
                      local.LerString(QStringLiteral("etiquetas.CodBarras.Tipo"), QStringLiteral("9")));
    config->SetBoolean(QStringLiteral("etiqueta.preco.imprimir"), chkImprimirPreco->isChecked());
    config->SetBoolean(QStringLiteral("etiqueta.preco.mascarado"),
                       local.LerBool(QStringLiteral("etiquetas.CodBarras.PrecoMascarado"), cliente != 40));
    config->SetInteger(QStringLiteral("etiqueta.tipo_codigo"),
                       local.LerInteger(QStringLiteral("etiquetas.tipo_codigo"), cboTipoCodigo->currentIndex()));
    config->SetInteger(QStringLiteral("etiqueta.deltaX"), local.LerInteger(QStringLiteral("etiquetas.deltaX"), 0));
    config->SetInteger(QStringLiteral("etiqueta.deltaY"), local.LerInteger(QStringLiteral("etiquetas.deltaY"), 0));
    config->SetBoolean(QStringLiteral("etiqueta.localizacao.imprimir"), rgpComplementoDescricao->checkedId() == 1);
    const int modelo = cliente == 40 ? 4 : 3;
    IPrintingDevicePtr dispositivo = CriarDispositivo(local.ImpressoraEtiquetaCodBarra().GetNomeImpPadrao());
    TImpressorEtiquetas fila;
    const QString protocolo = local.ImpressoraEtiquetaCodBarra().GetProtocolo();
    if (protocolo == u"PPLB")
        fila.SetProtocolo(TImpressorEtiquetas::PPLB);
    else if (protocolo == u"PPLA")
        fila.SetProtocolo(TImpressorEtiquetas::PPLA);
    else if (protocolo == u"ZPL")
        fila.SetProtocolo(TImpressorEtiquetas::ZPL);
    else
        throw uAppCore::EValidationError(
            QStringLiteral("O protocolo de comunicação com a impressora é inválido. Verifique as configurações da "
                           "impressora de etiquetas no arquivo .ini"));
    dispositivo->Open();
    const auto fechar = qScopeGuard([&] { dispositivo->Close(); });
    for (; !cdsEtiquetas.Eof(); cdsEtiquetas.Next()) {
        TEtiquetaPtr e = TEtiquetasFactory::Criar(modelo, config);
        IBundle& d = e->GetDados();
        const auto texto = [this](const char* Campo) { return cdsEtiquetas.FieldByName(QLatin1String(Campo)).AsString(); };
        d.SetString(QStringLiteral("Codigo"), texto("ACODPRODUTO"));
        d.SetString(QStringLiteral("DescProduto"), texto("ADESCRICAO"));
        d.SetString(QStringLiteral("CodBarras"), texto("ACODBARRAS"));
        d.SetString(QStringLiteral("Referencia"), texto("AREFERENCIA"));
        d.SetString(QStringLiteral("Localizacao"), texto("ALOCALIZACAO"));
        d.SetFloat(QStringLiteral("PrecoVenda"), cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).AsFloat());
        fila.Adicionar(e, cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger());
    }
    fila.Imprimir(*dispositivo);
}

void TfrmDlgEscolheEtiquetas::ImprimirPPLA() {
    TLocalConfig& local = GetLocalConfig();
    const auto inteiro = [&](const char* Chave, int Padrao) { return local.LerInteger(QLatin1String(Chave), Padrao); };
    const auto texto = [&](const char* Chave, const char* Padrao) {
        return local.LerString(QLatin1String(Chave), QLatin1String(Padrao));
    };
    const int largura = inteiro("etiquetas.largura", 120), dx = inteiro("etiquetas.deltaX", 0),
              dy = inteiro("etiquetas.deltaY", 0);
    const QString tipoBarras = texto("etiquetas.CodBarras.Tipo", "o");
    const QString barrasLarga = QString::number(inteiro("etiquetas.CodBarras.WideBarWidth", 4));
    const QString barrasEstreita = QString::number(inteiro("etiquetas.CodBarras.NarrowBarWidth", 2));
    const int precoX = inteiro("etiquetas.Preco.PosicaoEixo_X", 40);
    const QString fonteDescricao = texto("etiquetas.Descricao.FontSize", "9");
    const QString subDescricao = Digitos(inteiro("etiquetas.Descricao.SubFont", 0), 3);
    const QString fonteReferencia = texto("etiquetas.Referencia.FontSize", "9");
    const QString subReferencia = Digitos(inteiro("etiquetas.Referencia.SubFont", 0), 3);
    const int tipoCodigo = local.LerInteger(QStringLiteral("etiquetas.tipo_codigo"), cboTipoCodigo->currentIndex());

    IPrintingDevicePtr dispositivo = CriarDispositivo(local.ImpressoraEtiquetaCodBarra().GetNomeImpPadrao());
    dispositivo->Open();
    const auto fechar = qScopeGuard([&] { dispositivo->Close(); });
    const QString stx(QChar(2));
    for (const char* c : {"n", "KI502", "O0220", "f220", "e", "KW0400", "KI71", "V0"})
        dispositivo->Write(Registro(stx + QLatin1String(c)));
    dispositivo->Write(Registro(QStringLiteral("H") + Digitos(inteiro("etiquetas.temperatura", 10), 2)));
    dispositivo->Write(Registro(QStringLiteral("PC")));
    const auto registro = [&](const QString& Fonte, const QString& Mult1, const QString& Mult2, const QString& Tamanho,
                              int Linha, int Coluna, const QString& Dados) {
        dispositivo->Write(Registro(QStringLiteral("1") + Fonte + Mult1 + Mult2 + Tamanho + Digitos(Linha, 4) +
                                    Digitos(Coluna, 4) + Dados));
    };
    int k = 0;  // labels written in the open row
    const auto fecharLinha = [&] {
        dispositivo->Write(Registro(QStringLiteral("Q0001")));
        dispositivo->Write(Registro(QStringLiteral("E")));
        k = 0;
    };
    const QString um = QStringLiteral("1");
    for (; !cdsEtiquetas.Eof(); cdsEtiquetas.Next()) {
        const QString descricao = cdsEtiquetas.FieldByName(QStringLiteral("ADESCRICAO")).AsString();
        const QString referencia = cdsEtiquetas.FieldByName(QStringLiteral("AREFERENCIA")).AsString();
        const QString codigo = cdsEtiquetas.FieldByName(QLatin1String(Campos[tipoCodigo == 0 ? 0 : tipoCodigo == 1 ? 1 : 2])).AsString();
        const Currency preco = cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency();
        const int quantidade = cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
        for (int n = 0; n < quantidade; ++n) {
            if (k == 0)
                for (const QString& r : {stx + u'L', QStringLiteral("A2"), QStringLiteral("D11")})
                    dispositivo->Write(Registro(r));
            const int c = largura * k + dx, r = dy;
            registro(fonteDescricao, um, um, subDescricao, r + 45, c + 24, descricao.mid(0, 19));
            registro(fonteDescricao, um, um, subDescricao, r + 38, c + 24, descricao.mid(19, 19));
            if (chkCodigoBarras->isChecked())
                registro(tipoBarras, barrasLarga, barrasEstreita, QStringLiteral("017"), r + 19, c + 23, codigo);
            registro(fonteReferencia, um, um, subReferencia, r + 9, c + 24, referencia);
            if (chkImprimirPreco->isChecked())
                registro(QStringLiteral("2"), um, um, QStringLiteral("000"), r + 1, c + precoX + 30, PrecoPPLA(preco));
            if (++k == 3) fecharLinha();
        }
    }
    if (k > 0) fecharLinha();
}

void TfrmDlgEscolheEtiquetas::ImprimirFolha(int Layout) {
    std::unique_ptr<TqrEtiquetasDePrecoRuvo> folha;
    if (Layout == 3)
        folha = std::make_unique<TqrEtiquetasDePrecoKTR>();
    else
        folha = std::make_unique<TqrEtiquetasDePrecoRuvo>();
    folha->TipoCodigo = cboTipoCodigo->currentIndex();
    folha->SetImprimirCodBarras(chkCodigoBarras->isChecked());
    folha->TipoNomeEmpresa = rgpTipoNomeEmpresa->checkedId();
    folha->ComplementoDescricao = rgpComplementoDescricao->checkedId();
    folha->ImprimirPreco = chkImprimirPreco->isChecked();
    QStringList& linhas = folha->QRStringsBand1->Items;
    linhas = {QStringLiteral("1")};
    int posicoes = 0;
    const auto posicao = [&](const QString& Codigo, Currency Preco) {
        folha->AdicionarEtiqueta(Codigo, Preco);
        if (++posicoes % TqrEtiquetasDePrecoRuvo::Posicoes == 0) linhas << QStringLiteral("1");
    };
    for (int i = 1; i < edtPosicaoInicial->value(); ++i) posicao(QStringLiteral("-"), Currency());
    for (; !cdsEtiquetas.Eof(); cdsEtiquetas.Next()) {
        const Currency preco = cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency();
        const int quantidade = cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
        for (int n = 0; n < quantidade; ++n) posicao(CodigoDaLinha(), preco);
    }
    TLocalConfig& local = GetLocalConfig();
    ConfigurarImpressoraRelatorio(*folha, local.ImpressoraEtiquetaCodBarra().GetNomeImpPadrao());
    constexpr double MmPorPolegada = 25.4;
    folha->Page.TopMargin = edtTop->AsFloat() * MmPorPolegada;
    folha->Page.BottomMargin = edtBotton->AsFloat() * MmPorPolegada;
    folha->Page.LeftMargin = edtLeft->AsFloat() * MmPorPolegada;
    folha->Page.RightMargin = edtRight->AsFloat() * MmPorPolegada;
    const auto pendentes = qScopeGuard([] {
        if (Application) Application->ProcessMessages();
    });
    ExibirFolha(*folha, local.ImpressoraEtiquetaCodBarra().GetPreVisualizar());
}
