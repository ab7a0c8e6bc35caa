/*
 * Builds the 44-digit access key of an NF-e, NFC-e or MDF-e from the fields of a dialog. These
 * open with the company's state and CNPJ and the configured series. Generating validates the
 * issuer, looks for a stored note with the same data to recover the numeric code of its key, falls
 * back to a typed code and joins the parts. Executar hands the key to the caller only on Ok.
 */
#include "fmDlgGerarChaveAcesso.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>
#include <uNFe_Util.h>
#include <ztButton.h>

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace fmDlgGerarChaveAcesso_impl {

// One entry of the emission list: the text shown and the digit meant for the key. The digit
// travels as item data, since list positions do not match it; "FS-DA" stands second but is 5.
struct TTipoEmissao {
    const char* Item;
    int Digito;
};

// The tpEmis of the layout: EPEC is 4 (9 is the NFC-e's off-line contingency).
const TTipoEmissao TiposNFe[] = {
    {"Normal", 1},
    {"FS-DA", 5},
    {"SVC-AN (p/ os estados AC, AL, AP, DF, ES, MG, PB, RJ, RN, RO, RR, RS, SC, SE, SP e TO)", 6},
    {"SVC-RS (p/ os estados AM, BA, CE, GO, MA, MS, MT, PA, PE, PI e PR)", 7},
    {"EPEC (AN - Ambiente Nacional)", 4},
};
const TTipoEmissao TiposMDFe[] = {{"Normal", 1}, {"Contingência", 2}};

// Indexed by the position in cbxModelo, so the order must match the items added there.
const int ModelosDaChave[] = {55, 65, 58};  // "NF-e", "NFC-e", "MDF-e"
// Must stay the position of 58 in ModelosDaChave, as cbxModeloClick uses it to pick the emission
// list.
constexpr int IndiceMDFe = 2;

QString SoDigitos(const QString& Texto) {
    static const QString digitos = QStringLiteral("0123456789");
    return FiltrarCaracteres(Texto, digitos, false);
}

// The company's CNPJ (its digits) and state, read when the dialog opens.
std::pair<QString, QString> CNPJeUFEmpresa() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().Add(QStringLiteral("select acgc, auf from cademp where acodemp = :acodemp"));
    Q->ParamByName(QStringLiteral("acodemp")).SetAsString(DadosEmpresaAtual().Codigo);
    Q->Open();
    if (Q->Eof()) return {};
    return {SoDigitos(Q->FieldByName(QStringLiteral("acgc")).AsString()),
            Q->FieldByName(QStringLiteral("auf")).AsString().trimmed()};
}

// The key inside a stored XML whose positions 7 to 34 are Parte (the Id of
// infNFe, "NFe" + key); empty when there is none.
QString ChaveDoXml(const QString& Xml, const QString& Parte) {
    static const QRegularExpression id(QStringLiteral("Id=\"[A-Za-z]*(\\d{44})\""));
    for (auto it = id.globalMatch(Xml); it.hasNext();) {
        const QString chave = it.next().captured(1);
        // An XML may hold several Ids, so each one is compared. mid(6, 28) skips state (2) and
        // year and month (4) and takes CNPJ (14), model (2), series (3) and number (9).
        if (chave.mid(6, 28) == Parte) return chave;
    }
    return QString();
}

QComboBox* NovaLista(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

// Digitos is the size of that part in the key, which keeps a typed number from outgrowing its
// place. It also sets the width: 9 digits give 9 * 11 + 20 = 119 pixels.
TztEdit* NovoNumeroChave(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetOptions(foNumeric);
    e->SetMaxLength(Digitos);
    e->setMaximumWidth(Digitos * 11 + 20);
    return e;
}

}  // namespace fmDlgGerarChaveAcesso_impl

using namespace fmDlgGerarChaveAcesso_impl;

// Finds the numeric code (cNF) of a stored note from the other parts of its key. Emission type,
// code and check digit are not known here, so the search goes by the 34 positions before them.
// Returns -1 when no stored key fits, because 0 is a possible code.
int CodigoNumericoDaNotaGravada(int cUF, const QString& CNPJ, int Modelo, int Serie, int Numero,
                                TDateTime DataEmissao) {
    // Zero-padded to fixed widths so that it lines up with the key: model 55, series 1 and number
    // 123 end it as 55001000000123.
    const QString parte = QStringLiteral("%1%2%3%4")
                              .arg(CNPJ.rightJustified(14, u'0'))
                              .arg(Modelo, 2, 10, QLatin1Char('0'))
                              .arg(Serie, 3, 10, QLatin1Char('0'))
                              .arg(Numero, 9, 10, QLatin1Char('0'));
    // State and month, the first six positions: state 35 and March 2024 give 352403.
    const QString prefixo =
        QStringLiteral("%1").arg(cUF, 2, 10, QLatin1Char('0')) + FormatDateTime(QStringLiteral("yymm"), DataEmissao);
    // The key column by its index; the XML of a note without one only within
    // the month, the key's own.
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    // The first query matches the key column by its 34 leading digits. The second takes notes with
    // an empty key column and searches their XML texts for the 28 digits from CNPJ to number. A
    // note cannot satisfy both, so union all brings no duplicates.
    Q->GetSQL().SetText(
        QStringLiteral("select n.chave_acesso, n.xml_aux, coalesce(n.aut_xml_t, n.aut_xml) aut_xml from notas n\n"
                       " where n.chave_acesso starting with :chave\n"
                       "union all\n"
                       "select n.chave_acesso, n.xml_aux, coalesce(n.aut_xml_t, n.aut_xml) aut_xml from notas n\n"
                       " where n.dvenda between :dt_ini and :dt_fin and n.modelo = :modelo\n"
                       "   and coalesce(n.chave_acesso, '') = ''\n"
                       "   and (n.xml_aux containing :parte or n.aut_xml_t containing :parte or "
                       "n.aut_xml containing :parte)"));
    Q->ParamByName(QStringLiteral("chave")).SetAsString(prefixo + parte);
    Q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheMonth(DataEmissao));
    // EndOfTheMonth reaches the last instant of the last day, so a sale stored with a time on that
    // day is included.
    Q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheMonth(DataEmissao));
    Q->ParamByName(QStringLiteral("modelo")).SetAsString(QStringLiteral("%1").arg(Modelo, 2, 10, QLatin1Char('0')));
    Q->ParamByName(QStringLiteral("parte")).SetAsString(parte);
    Q->Open();
    for (; !Q->Eof(); Q->Next()) {
        QString chave = Q->FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
        // Anything but 44 characters is not taken as a key; the aut_xml text is then tried first
        // and xml_aux after it.
        if (chave.size() != 44) chave = ChaveDoXml(Q->FieldByName(QStringLiteral("aut_xml")).AsString(), parte);
        if (chave.isEmpty()) chave = ChaveDoXml(Q->FieldByName(QStringLiteral("xml_aux")).AsString(), parte);
        // ChaveDoXml compares only the middle part, so state and month are checked here; an empty
        // key fails too and the loop goes on. The code sits in positions 36 to 43, which is
        // mid(35, 8), and 00001234 comes back as 1234.
        if (chave.startsWith(prefixo)) return chave.mid(35, 8).toInt();
    }
    return -1;
}

TfrmDlgGerarChaveAcesso::TfrmDlgGerarChaveAcesso(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgGerarChaveAcesso::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgGerarChaveAcesso"));
    SetCaption(QStringLiteral("Gerar Chave Acesso"));
    SetClientSize(600, 440);
    auto* coluna = new QVBoxLayout(Corpo());
    auto* form = new QFormLayout;
    coluna->addLayout(form);

    edtDataEmissao = new TztEdit(Corpo(), QStringLiteral("edtDataEmissao"));
    edtDataEmissao->SetEditStyle(esDateTime);
    edtDataEmissao->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    edtDataEmissao->setMaximumWidth(110);
    form->addRow(QString::fromUtf8("Data Emissão"), edtDataEmissao);
    edtSerie = NovoNumeroChave(Corpo(), "edtSerie", 3);
    form->addRow(QString::fromUtf8("Série"), edtSerie);
    edtNumero = NovoNumeroChave(Corpo(), "edtNumero", 9);
    form->addRow(QString::fromUtf8("Número"), edtNumero);
    lblUF = new QLabel(QStringLiteral("UF"), Corpo());
    edtUF = new TztEdit(Corpo(), QStringLiteral("edtUF"));
    edtUF->SetMaxLength(2);
    edtUF->setMaximumWidth(50);
    form->addRow(lblUF, edtUF);
    lblCNPJ = new QLabel(QStringLiteral("CNPJ (Apenas números)"), Corpo());
    edtCNPJ = new TztEdit(Corpo(), QStringLiteral("edtCNPJ"));
    // Wider than the 14 digits, so that a pasted CNPJ with punctuation, 18 characters long,
    // arrives whole; the textChanged handler then strips it.
    edtCNPJ->SetMaxLength(20);
    edtCNPJ->setMaximumWidth(180);
    form->addRow(lblCNPJ, edtCNPJ);
    cbxModelo = NovaLista(Corpo(), "cbxModelo");
    cbxModelo->addItems({QStringLiteral("NF-e"), QStringLiteral("NFC-e"), QStringLiteral("MDF-e")});
    form->addRow(QStringLiteral("Modelo"), cbxModelo);
    cbxTipoEmissao = NovaLista(Corpo(), "cbxTipoEmissao");
    form->addRow(QString::fromUtf8("Tipo de Emissão"), cbxTipoEmissao);
    edtCodigoNumerico = NovoNumeroChave(Corpo(), "edtCodigoNumerico", 8);
    edtCodigoNumerico->setToolTip(QString::fromUtf8(
        "Lido da nota gravada com esta chave; informe-o quando a nota não estiver no banco de dados"));
    form->addRow(QString::fromUtf8("Código Numérico (cNF)"), edtCodigoNumerico);

    auto* linha = new QHBoxLayout;
    btnGerar = new TztButton(Corpo(), QStringLiteral("btnGerar"));
    btnGerar->SetCaption(QStringLiteral("Gerar"));
    linha->addWidget(btnGerar);
    linha->addStretch(1);
    coluna->addLayout(linha);
    edtChave = new TztEdit(Corpo(), QStringLiteral("edtChave"));
    edtChave->setReadOnly(true);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    edtChave->setFont(fixa);
    coluna->addWidget(edtChave);
    coluna->addStretch(1);
    btnAjuda->setVisible(false);

    // textEdited reports user input only, so the setText inside does not call the handler again.
    Ligar(edtUF, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toUpper()) edtUF->setText(Texto.toUpper());
    });
    // textChanged also fires for setText, so the handler runs once more after stripping; that
    // second time the text equals its digits and the recursion ends.
    Ligar(edtCNPJ, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        const QString digitos = SoDigitos(Texto);
        if (digitos != Texto) edtCNPJ->setText(digitos);
    });
    Ligar(cbxModelo, &QComboBox::currentIndexChanged, this, &TfrmDlgGerarChaveAcesso::cbxModeloClick);
    Ligar(btnGerar, &QPushButton::clicked, this, &TfrmDlgGerarChaveAcesso::btnGerarClick);
    cbxTipoEmissao->installEventFilter(this);
    // The models were added before the signal was connected, so the emission list of the first one
    // has to be filled by this call.
    cbxModeloClick();
}

void TfrmDlgGerarChaveAcesso::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    edtDataEmissao->SetAsDateTime(Date());
    if (Config) edtSerie->setText(QString::number(Config->GetSerieNFe()));
    const auto [cnpj, uf] = CNPJeUFEmpresa();
    edtUF->setText(uf);
    edtCNPJ->setText(cnpj);
}

// "Gerar" is the default button while the emission type has the focus.
bool TfrmDlgGerarChaveAcesso::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == cbxTipoEmissao && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)) {
        const bool dentro = Event->type() == QEvent::FocusIn;
        btnGerar->SetDefault(dentro);
        // On leaving the list, Ok gets the default role back only if a key exists, so Enter does
        // not confirm an empty one.
        btnOk->SetDefault(!dentro && !edtChave->text().trimmed().isEmpty());
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

// Hiding affects the display only. btnGerarClick still reads both edits, so the key is then built
// with the company's state and CNPJ that FormCreate filled in.
void TfrmDlgGerarChaveAcesso::SetExibirEmitente(bool Exibir) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblUF, edtUF, lblCNPJ, edtCNPJ}) w->setVisible(Exibir);
}

void TfrmDlgGerarChaveAcesso::cbxModeloClick() {
    // Cleared first, as the items of the former model would otherwise remain above the new ones.
    cbxTipoEmissao->clear();
    if (cbxModelo->currentIndex() == IndiceMDFe)
        for (const auto& t : TiposMDFe) cbxTipoEmissao->addItem(QString::fromUtf8(t.Item), t.Digito);
    else
        for (const auto& t : TiposNFe) cbxTipoEmissao->addItem(QString::fromUtf8(t.Item), t.Digito);
    cbxTipoEmissao->setCurrentIndex(0);
}

void TfrmDlgGerarChaveAcesso::btnGerarClick() {
    const QString uf = edtUF->text();
    if (uf.isEmpty() || !TUFs::ListaSiglas().split(u',').contains(uf))
        throw uAppCore::EValidationError(QString::fromUtf8("A UF não foi informada ou é inválida: %1").arg(uf));
    const QString cnpj = edtCNPJ->text();
    if (!TCNPJ::EhValido(cnpj, true))
        throw uAppCore::EValidationError(QString::fromUtf8("O CNPJ não foi informado ou é inválido: %1").arg(cnpj));
    const int indice = cbxModelo->currentIndex();
    if (indice < 0 || indice >= int(std::size(ModelosDaChave)))
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: Modelo de documento não implementado"));
    const int modelo = ModelosDaChave[indice];
    const TDateTime data = edtDataEmissao->AsDateTime();
    const int serie = int(edtSerie->AsInteger());
    const int numero = int(edtNumero->AsInteger());

    // The note's own code when it is stored here, else what the user typed.
    int codigo = CodigoNumericoDaNotaGravada(TUFs::CodigoIBGE(uf), cnpj, modelo, serie, numero, data);
    // 0 counts as found, hence >= 0. The stored code replaces whatever was typed and is shown with
    // its leading zeros, 1234 as 00001234.
    if (codigo >= 0) {
        edtCodigoNumerico->setText(QStringLiteral("%1").arg(codigo, 8, 10, QLatin1Char('0')));
    } else if (edtCodigoNumerico->text().trimmed().isEmpty()) {
        edtCodigoNumerico->setFocus();
        throw uAppCore::EValidationError(
            QString::fromUtf8("Nenhuma nota gravada tem este emitente, modelo, série e número: informe o Código "
                              "Numérico (cNF) da chave."));
    } else {
        codigo = int(edtCodigoNumerico->AsInteger());
    }
    const int digito = cbxTipoEmissao->currentData().toInt();
    // MontarChaveAcesso is given the emission type as one less than the digit: Normal, digit 1,
    // passes 0 and EPEC, digit 4, passes 3.
    edtChave->setText(MontarChaveAcesso(TUFs::CodigoIBGE(uf), cnpj, modelo, data, serie, numero, digito - 1, codigo));
    if (!edtChave->text().trimmed().isEmpty()) btnOk->SetDefault(true);
}

bool TfrmDlgGerarChaveAcesso::Executar(bool ExibirEmitente, QString& Chave) {
    TFormPtr<TfrmDlgGerarChaveAcesso> f(TForm::Create<TfrmDlgGerarChaveAcesso>());
    f->SetExibirEmitente(ExibirEmitente);
    // Cleared before the dialog runs, so a cancelled call leaves no earlier key with the caller.
    Chave.clear();
    if (f->ShowModal() != mrOk) return false;
    Chave = f->edtChave->text();
    return true;
}
