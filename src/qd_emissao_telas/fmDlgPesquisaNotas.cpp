#include "fmDlgPesquisaNotas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace fmDlgPesquisaNotas_impl {

// The codes each bit of TOpcoesPesquisaNotaSaida selects.
struct TBitCodigos {
    int Bit;
    const char* Codigos[2];
};
const TBitCodigos Modelos[] = {{0, {"00"}}, {1, {"01"}}, {2, {"02"}}, {3, {"37"}},
                               {4, {"55"}}, {16, {"59"}}, {17, {"65"}}};
const TBitCodigos Tipos[] = {{5, {"01"}}, {6, {"02"}},  {7, {"03"}},  {8, {"04"}}, {9, {"06"}},
                             {10, {"05"}}, {11, {"07"}}, {12, {"08"}}, {13, {"09"}}};
const TBitCodigos Status[] = {{14, {"E", "T"}}, {15, {"C", "M"}}};
constexpr int BitPeriodo = 18;

// "coluna in ('a', 'b')" of the codes whose bits Opcoes holds; empty when none.
template <size_t N>
QString Restricao(const char* Coluna, const TBitCodigos (&Tabela)[N], int Opcoes) {
    QStringList codigos;
    for (const auto& t : Tabela)
        if (Opcoes & (1 << t.Bit))
            for (const char* c : t.Codigos)
                if (c) codigos << QStringLiteral("'%1'").arg(QLatin1String(c));
    return codigos.isEmpty() ? QString() : QStringLiteral("%1 in (%2)").arg(QLatin1String(Coluna), codigos.join(u','));
}

template <class TDialogo, class TPreencher>
bool Executar(IBundlePtr& Dados, TPreencher Preencher) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TDialogo> dialogo(TForm::Create<TDialogo>());
    Preencher(*dialogo, *Dados, true);
    if (dialogo->ShowModal() != mrOk) return false;
    Preencher(*dialogo, *Dados, false);
    return true;
}

}  // namespace fmDlgPesquisaNotas_impl

using namespace fmDlgPesquisaNotas_impl;

TfrmDlgPesquisaNotasBase::TfrmDlgPesquisaNotasBase(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Número"), QStringLiteral("Chave de Acesso"), QStringLiteral("Participante")});
    cboCampo->setCurrentIndex(CampoPorNumero);
    DefinirColunas({
        {"DOCUMENTO", "Número", 80},
        {"SERIE", "Série", 45},
        {"MODELO", "Mod.", 45},
        {"DVENDA", "Emissão", 120},
        {"ANOMECLIENTE", "Participante", 260},
        {"VALOR_CONTABIL", "Valor", 100},
        {"CHAVE_ACESSO", "Chave de Acesso", 330},
    });
}

void TfrmDlgPesquisaNotasBase::CampoAlterado() {
    edtWhat->SetOptions({});
    edtWhat->SetMaxLength(60);
    if (cboCampo->currentIndex() == CampoPorNumero) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(9);
    } else if (cboCampo->currentIndex() == CampoPorChave) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(44);
    }
}

void TfrmDlgPesquisaNotasBase::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "n.id, n.documento, n.serie, n.modelo, n.dvenda, n.tipo, n.acodcliente, n.acodfornecedor, n.anomecliente, "
        "n.acgc cnpj, n.valor_contabil, n.chave_acesso, n.sestacao, n.num_ecf, n.numero_serie_ecf, n.astatus, "
        "coalesce(n.acodcliente, n.acodfornecedor) cod_participante");
    Query1.Tabelas = QStringLiteral("notas n");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    OrdemAtual = QStringLiteral("n.dvenda desc, n.documento desc");
    CondicoesDoTipo();
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    switch (cboCampo->currentIndex()) {
        case CampoPorNumero:
            DefinirParametro(QStringLiteral("documento"), StrToInt64(texto));
            Query1.Condicoes.Add(QStringLiteral("n.documento = :documento"));
            break;
        case CampoPorChave:
            DefinirParametro(QStringLiteral("chave"), TextoLike(texto));
            // The pattern is the key plus "%": described as the 44-character
            // column, a whole key would overflow it.
            Query1.Condicoes.Add(QStringLiteral("n.chave_acesso like cast(:chave as varchar(60))"));
            break;
        default:
            DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
            Query1.Condicoes.Add(QStringLiteral("upper(n.anomecliente) like :nome"));
            OrdemAtual = QStringLiteral("n.anomecliente, n.dvenda desc");
            break;
    }
}

void TfrmDlgPesquisaNotasBase::Preencher(IBundle& Dados, std::initializer_list<const char*> Colunas) {
    for (const char* c : Colunas) {
        const QString nome = QLatin1String(c);
        TField* f = Query1.FindField(nome);
        Dados.SetVariant(nome, f ? f->Value() : QVariant());
    }
}

// ---------------------------------------------------------------------------------------------------------------
TfrmDlgPesquisaNFe::TfrmDlgPesquisaNFe(QWidget* Owner) : TfrmDlgPesquisaNotasBase(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaNFe"));
    SetCaption(QString::fromUtf8("Pesquisa NF-e"));
}

// NF-e issued here, of the company's SEFAZ environment: a note of the other
// environment or one recorded from outside has nothing to reference.
void TfrmDlgPesquisaNFe::CondicoesDoTipo() {
    Query1.Condicoes.Add(QStringLiteral("n.modelo = '55'"));
    Query1.Condicoes.Add(QStringLiteral("n.chave_acesso is not null"));
    Query1.Condicoes.Add(QStringLiteral("n.emitida = 'T'"));
    DefinirParametro(QStringLiteral("ambiente"), Config ? int(Config->GetAmbiente()) : 0);
    Query1.Condicoes.Add(QStringLiteral("n.ambiente = :ambiente"));
}

bool TfrmDlgPesquisaNFe::Pesquisar(IBundlePtr& Dados) {
    return Executar<TfrmDlgPesquisaNFe>(Dados, [](TfrmDlgPesquisaNFe& D, IBundle& B, bool Antes) {
        if (!Antes) D.Preencher(B, {"documento", "serie", "cnpj", "chave_acesso"});
    });
}

TfrmDlgPesquisaNotas::TfrmDlgPesquisaNotas(QWidget* Owner) : TfrmDlgPesquisaNotasBase(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaNotas"));
    SetCaption(QStringLiteral("Pesquisa de Notas Fiscais"));
}

void TfrmDlgPesquisaNotas::CondicoesDoTipo() {
    Query1.Tabelas = QStringLiteral("notas n inner join tipos_nota tn on (n.tipo_nota_id = tn.id)");
    Query1.Condicoes.Add(QStringLiteral("tn.atipo in ('01', '02')"));
}

bool TfrmDlgPesquisaNotas::Pesquisar(IBundlePtr& Dados) {
    return Executar<TfrmDlgPesquisaNotas>(Dados, [](TfrmDlgPesquisaNotas& D, IBundle& B, bool Antes) {
        if (!Antes)
            D.Preencher(B, {"id", "documento", "serie", "modelo", "acodcliente", "acodfornecedor", "anomecliente",
                            "chave_acesso", "tipo", "cod_participante"});
    });
}

TfrmDlgPesquisaNotaSaida::TfrmDlgPesquisaNotaSaida(QWidget* Owner) : TfrmDlgPesquisaNotasBase(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaNotaSaida"));
    SetCaption(QString::fromUtf8("Pesquisa de Notas Fiscais de Saída"));
    auto* linha = new QHBoxLayout(AreaDetalhes());
    chkPeriodo = new QCheckBox(QString::fromUtf8("Período de:"), AreaDetalhes());
    chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    edtDataInicial = new TztEdit(AreaDetalhes(), QStringLiteral("edtDataInicial"));
    edtDataFinal = new TztEdit(AreaDetalhes(), QStringLiteral("edtDataFinal"));
    for (TztEdit* e : {edtDataInicial, edtDataFinal}) {
        e->SetEditStyle(esDateTime);
        e->setFixedWidth(100);
    }
    edtDataInicial->SetAsDateTime(TDateTime(std::floor(Date().Value()) - 30));
    edtDataFinal->SetAsDateTime(TDateTime(std::floor(Date().Value())));
    linha->addWidget(chkPeriodo);
    linha->addWidget(edtDataInicial);
    linha->addWidget(new QLabel(QStringLiteral("até"), AreaDetalhes()));
    linha->addWidget(edtDataFinal);
    linha->addStretch(1);
}

void TfrmDlgPesquisaNotaSaida::CondicoesDoTipo() {
    Query1.Tabelas = QStringLiteral("notas n inner join tipos_nota tn on (n.tipo_nota_id = tn.id)");
    Query1.Condicoes.Add(QStringLiteral("n.tipo = 'S'"));
    for (const QString& r : {Restricao("n.modelo", Modelos, Opcoes), Restricao("n.astatus", Status, Opcoes),
                             Restricao("tn.atipo", Tipos, Opcoes)})
        if (!r.isEmpty()) Query1.Condicoes.Add(r);
    if (!Cliente.isNull()) {
        // The customer's notes and those of no customer at all (consumer sales).
        DefinirParametro(QStringLiteral("cliente"), Cliente.toInt());
        Query1.Condicoes.Add(QStringLiteral("(n.acodcliente = :cliente or n.acodcliente is null)"));
        OrdemAtual = QStringLiteral("n.acodcliente desc, n.dvenda desc");
    }
    if (!chkPeriodo->isChecked()) return;
    DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(TDateTime(std::floor(edtDataInicial->AsDateTime().Value()))));
    DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(TDateTime(std::floor(edtDataFinal->AsDateTime().Value()) + 1)));
    Query1.Condicoes.Add(QStringLiteral("n.dvenda >= :inicio"));
    Query1.Condicoes.Add(QStringLiteral("n.dvenda < :fim"));
}

bool TfrmDlgPesquisaNotaSaida::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    return PesquisarPorCliente(Dados, QVariant(), Opcoes);
}

bool TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(IBundlePtr& Dados, const QVariant& Cliente, int Opcoes) {
    return Executar<TfrmDlgPesquisaNotaSaida>(Dados, [&](TfrmDlgPesquisaNotaSaida& D, IBundle& B, bool Antes) {
        if (Antes) {
            D.Opcoes = Opcoes;
            D.Cliente = Cliente;
            D.chkPeriodo->setChecked(Opcoes & (1 << BitPeriodo));
            return;
        }
        D.Preencher(B, {"id", "documento", "serie", "modelo", "acodcliente", "sestacao", "chave_acesso", "num_ecf",
                        "dvenda", "valor_contabil"});
        // The issuing device's serial: an MF-e's for a CF-e, an ECF's otherwise.
        const bool cfe = D.Query1.FieldByName(QStringLiteral("modelo")).AsString().trimmed() == u"59";
        const QString serie = D.Query1.FieldByName(QStringLiteral("numero_serie_ecf")).AsString();
        B.SetString(QStringLiteral("num_serie_ecf"), cfe ? QString() : serie);
        B.SetString(QStringLiteral("num_serie_mfe"), cfe ? serie : QString());
    });
}
