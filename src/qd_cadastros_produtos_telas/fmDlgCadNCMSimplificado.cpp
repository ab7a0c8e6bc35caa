#include "fmDlgCadNCMSimplificado.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <dmNCM.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace fmDlgCadNCMSimplificado_impl {

// The nature-of-revenue list: each entry stores its three-digit key and
// shows the nature code of the EFD-Contribuições tables it stands for. Keys
// run in list order; a run gives consecutive keys to consecutive codes.
struct TFaixa {
    int Chave;
    int Primeira, Ultima;  // nature codes
};
constexpr TFaixa Faixas[] = {
    {27, 101, 113},  {40, 201, 202},  {42, 301, 304},  {46, 401, 406},  {135, 106, 106}, {139, 110, 111},
    {143, 701, 712}, {155, 811, 812}, {157, 821, 822}, {159, 930, 930}, {160, 940, 940}, {161, 950, 950},
    {162, 961, 962}, {164, 970, 970}, {165, 980, 980}, {166, 990, 990}, {167, 900, 900}, {168, 910, 910},
    {169, 920, 920}, {207, 101, 101}, {208, 201, 201}, {209, 301, 301}, {210, 401, 409}, {219, 101, 118},
    {237, 201, 212}, {249, 301, 308}, {257, 401, 406}, {263, 901, 912}, {275, 999, 999}, {276, 101, 104},
    {281, 201, 202}, {284, 301, 301}, {286, 401, 403}, {290, 901, 902}, {292, 999, 999}, {294, 101, 102},
    {297, 201, 201}, {299, 301, 301}, {301, 401, 403}, {305, 901, 901}, {306, 999, 999}, {308, 101, 105},
    {314, 201, 209}, {323, 301, 311}, {334, 401, 408}, {342, 901, 901}, {343, 999, 999},
};

// The descriptions the screen shows beside their nature codes.
const struct {
    const char* Chave;
    const char* Descricao;
} Descricoes[] = {
    {"027", "Gasolinas, Exceto Gasolina de Aviação"},
    {"135", "Correntes Destinadas Exclusivamente à Formulação de Óleo Diesel"},
    {"275", "Outros Produtos e Receitas"},
    {"343", "Outras operações com suspensão"},
};

}  // namespace fmDlgCadNCMSimplificado_impl

void MaiusculasAoDigitar(QLineEdit& Edit) {
    Ligar(&Edit, &QLineEdit::textEdited, &Edit, [&Edit](const QString& Texto) {
        const QString maiusculo = Texto.toUpper();
        if (maiusculo == Texto) return;
        const int posicao = Edit.cursorPosition();
        Edit.setText(maiusculo);
        Edit.setCursorPosition(posicao);
    });
}

const TfrmDlgCadNCMSimplificado::TItens& TfrmDlgCadNCMSimplificado::SituacoesPisCofins() {
    static const TItens itens = [] {
        const char* const linhas[] = {
            "00Em Branco (não recomendável, pois essa informação é necessária para o SPED Fiscal)",
            "0101 Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não "
            "Cumulativo)",
            "0202 Operação Tributável - Base de Calculo = Valor da Operação (Alíquota Diferenciada)",
            "0303 Operação Tributável - Base de Calculo = Quantidade Vendida x Alíquota por Unidade de Produto",
            "0404 Operação Tributável - Tributação Monofásica - (Alíquota Zero)",
            "0505 Operação Tributável - (Substituição Tributária)",
            "0606 Operação Tributável - Alíquota Zero",
            "0707 Operação Isenta da Contribuição",
            "0808 Operação Sem Incidência da Contribuição",
            "0909 Operação com Suspensão da Contribuição",
            "4949 Outras Operações de Saída",
            "5050 Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno",
            "5151 Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado "
            "Interno",
            "5252 Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação",
            "5353 Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não Tributadas no Mercado "
            "Interno",
            "5454 Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de "
            "Exportação",
            "5555 Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de "
            "Exportação",
            "5656 Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não Tributadas no Mercado "
            "Interno, e de Exportação",
            "6060 Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no "
            "Mercado Interno",
            "6161 Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no "
            "Mercado Interno",
            "6262 Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação",
            "6363 Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no "
            "Mercado Interno",
            "6464 Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e "
            "de Exportação",
            "6565 Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado "
            "Interno e de Exportação",
            "6666 Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no "
            "Mercado Interno e de Exportação",
            "6767 Crédito Presumido - Outras Operações",
            "7070 Operação de Aquisição sem Direito a Crédito",
            "7171 Operação de Aquisição com Isenção",
            "7272 Operação de Aquisição com Suspensão",
            "7373 Operação de Aquisição a Alíquota Zero",
            "7474 Operação de Aquisição sem Incidência da Contribuição",
            "7575 Operação de Aquisição por Substituição Tributária",
            "9898 Outras Operações de Entrada",
            "9999 Outras Operações",
        };
        TItens lista;
        for (const char* l : linhas) {
            const QString linha = QString::fromUtf8(l);
            lista.emplace_back(linha.left(2), linha.mid(2));
        }
        return lista;
    }();
    return itens;
}

const TfrmDlgCadNCMSimplificado::TItens& TfrmDlgCadNCMSimplificado::NaturezasReceita() {
    using namespace fmDlgCadNCMSimplificado_impl;
    static const TItens itens = [] {
        TItens lista;
        for (const TFaixa& f : Faixas)
            for (int codigo = f.Primeira; codigo <= f.Ultima; ++codigo) {
                const QString chave = QStringLiteral("%1").arg(f.Chave + codigo - f.Primeira, 3, 10, QChar(u'0'));
                QString texto = QString::number(codigo);
                for (const auto& d : Descricoes)
                    if (chave == QLatin1String(d.Chave)) texto += QStringLiteral(" - ") + QString::fromUtf8(d.Descricao);
                lista.emplace_back(chave, texto);
            }
        return lista;
    }();
    return itens;
}

TfrmDlgCadNCMSimplificado::TfrmDlgCadNCMSimplificado(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FSessao(Connection->NovaSessao()) {
    setObjectName(QStringLiteral("frmDlgCadNCMSimplificado"));
    SetCaption(QStringLiteral("Cadastro simplificado de NCM"));
    SetClientSize(640, 470);
    btnAjuda->hide();
    btnOk->SetCaption(QStringLiteral("&Gravar"));
    FSessao->StartTransaction();
    FNCM = std::make_unique<TNCM>(nullptr, FSessao->Contexto());
    FNCM->OnPergunta = MessageBox;
    FNCM->FindByKey(-1);
    FNCM->Append();
    DSDados.SetDataSet(&FNCM->GetDataSet());

    auto* form = new QFormLayout(Corpo());
    form->setContentsMargins(10, 8, 10, 4);
    auto edit = [this](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(Corpo(), QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    edtCodigo = edit("edtCodigo", "CODIGO", 95);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetAcceptChars(QStringLiteral("-"));
    edtCodigo->SetMaxLength(10);
    edtCodigo->setEnabled(false);
    edtDescricao = edit("edtDescricao", "DESCRICAO", 470);
    MaiusculasAoDigitar(*edtDescricao);
    edtAliqPis = edit("edtAliqPis", "PERC_PIS", 70);
    edtAliqCofins = edit("edtAliqCofins", "PERC_COFINS", 70);
    form->addRow(QString::fromUtf8("Código:"), edtCodigo);
    form->addRow(QString::fromUtf8("Descrição:"), edtDescricao);
    form->addRow(QString::fromUtf8("Alíquota PIS:"), edtAliqPis);
    form->addRow(QString::fromUtf8("Alíquota COFINS:"), edtAliqCofins);
    const struct {
        const char* Rotulo;
        const char* Nome;
        const char* Campo;
        bool Natureza;
        QComboBox** Lista;
    } listas[] = {
        {"Código CST - PIS - Entrada:", "cboCSTPisEntrada", "CODIGO_CST_PIS_ENTRADA", false, &cboCSTPisEntrada},
        {"Código CST - COFINS - Entrada:", "cboCSTCofinsEntrada", "CODIGO_CST_COFINS_ENTRADA", false,
         &cboCSTCofinsEntrada},
        {"Código CST - PIS - Saída:", "cboCSTPis", "CODIGO_CST_PIS", false, &cboCSTPis},
        {"Código CST - COFINS - Saída:", "cboCSTCofins", "CODIGO_CST_COFINS", false, &cboCSTCofins},
        {"Natureza da Receita PIS - Entrada:", "cboNatPisEntrada", "NAT_RECEITA_PIS_ENTRADA", true,
         &cboNatPisEntrada},
        {"Natureza da Receita COFINS - Entrada:", "cboNatCofinsEntrada", "NAT_RECEITA_COFINS_ENTRADA", true,
         &cboNatCofinsEntrada},
        {"Natureza da Receita PIS - Saída:", "cboNatPis", "NAT_RECEITA_PIS", true, &cboNatPis},
        {"Natureza da Receita COFINS - Saída:", "cboNatCofins", "NAT_RECEITA_COFINS", true, &cboNatCofins},
    };
    for (const auto& l : listas) {
        *l.Lista = NovaLista(l.Nome, l.Campo, l.Natureza ? NaturezasReceita() : SituacoesPisCofins());
        form->addRow(QString::fromUtf8(l.Rotulo), *l.Lista);
    }
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QAbstractButton::clicked, this, [this] { btnOkClick(); });
}

TfrmDlgCadNCMSimplificado::~TfrmDlgCadNCMSimplificado() {
    for (QWidget* w : Corpo()->findChildren<TDBEdit*>()) static_cast<TDBEdit*>(w)->SetDataSource(nullptr);
    DSDados.SetDataSet(nullptr);
}

// A list of Itens on a column of the record: the record's value picks the
// line shown, a chosen line writes its value.
QComboBox* TfrmDlgCadNCMSimplificado::NovaLista(const char* Nome, const char* Campo, const TItens& Itens) {
    auto* lista = new QComboBox(Corpo());
    lista->setObjectName(QLatin1String(Nome));
    lista->setMinimumWidth(470);
    lista->setMaximumWidth(470);
    lista->addItem(QString(), QString());
    for (const auto& [valor, texto] : Itens) lista->addItem(texto, valor);
    const QString campo = QLatin1String(Campo);
    FListas.emplace_back(lista, campo);
    lista->setCurrentIndex(qMax(0, lista->findData(FNCM->FieldByName(campo).AsString())));
    Ligar(lista, &QComboBox::currentIndexChanged, this, [this, lista, campo] {
        Guard([&] {
            TField& f = FNCM->FieldByName(campo);
            const QString valor = lista->currentData().toString();
            if (valor.isEmpty())
                f.Clear();
            else
                f.SetAsString(valor);
        });
    });
    return lista;
}

// The dialog closes also when the save failed: the error has been shown and
// nothing was stored.
void TfrmDlgCadNCMSimplificado::btnOkClick() {
    Guard([this] { Gravar(); });
    SetModalResult(mrOk);
}

void TfrmDlgCadNCMSimplificado::Gravar() {
    if (FCodigoProduto.trimmed().isEmpty())
        throw Exception(QStringLiteral("O Código do Produto não foi passado pra função (CadNCMSimplificado), informe "
                                       "a Balvenforge"));
    GravarNaSessao(FSessao.get(), [&] {
        FNCM->Post();
        LigarProduto();
    });
}

// A product without an NCM takes the new one at once; a product with another
// one keeps it unless the user chooses to replace it.
void TfrmDlgCadNCMSimplificado::LigarProduto() { FNCM->LigarProduto(FCodigoProduto); }
