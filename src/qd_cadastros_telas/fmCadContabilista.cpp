#include "fmCadContabilista.h"

#include "dmContabilista.h"
#include "fmDlgPesquisaContabilista.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <frEndereco.h>
#include <uAppCoreValidadores.h>
#include <uTypes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmCadContabilista_impl {

QString Texto(TDataSet& DataSet, const char* Coluna) {
    const TField& campo = DataSet.FieldByName(QLatin1String(Coluna));
    return campo.IsNull() ? QString() : campo.AsString().trimmed();
}

// The frame's captions are its own labels, found by the editor they name.
QLabel* RotuloDe(TfmeEndereco& Frame, QWidget* Editor) {
    for (QLabel* l : Frame.findChildren<QLabel*>())
        if (l->buddy() == Editor) return l;
    return nullptr;
}

}  // namespace fmCadContabilista_impl

TfrmCadContabilista::TfrmCadContabilista(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadContabilista::~TfrmCadContabilista() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FContabilista;
}

void TfrmCadContabilista::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadContabilista"));
    SetCaption(QStringLiteral("Cadastro de Contabilistas"));
    SetChavePrograma(QStringLiteral("CONTABILISTA"));
    SetClientSize(760, 560);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    Label2->setText(QStringLiteral("Nome"));
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(100);
    edtDescricao->setFixedWidth(420);
    edtDescricao->setToolTip(QStringLiteral("Nome do contabilista"));
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 16);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    const auto campo = [&](const char* Nome, const char* Coluna, const QString& Rotulo, int Linha, int Coluna0,
                           int Imagem) {
        auto* e = new TDBEdit(painel, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Coluna));
        auto* r = new QLabel(Rotulo, painel);
        r->setBuddy(e);
        auto* linha = new QHBoxLayout;
        linha->setSpacing(4);
        if (Imagem >= 0) {
            auto* icone = new QLabel(painel);
            QPixmap glifo;
            CarregarImagemDaBarra(Imagem, glifo);
            icone->setPixmap(glifo.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            linha->addWidget(icone);
        }
        linha->addWidget(r);
        linha->addStretch();
        grade->addLayout(linha, Linha, Coluna0);
        grade->addWidget(e, Linha + 1, Coluna0);
        return e;
    };
    edtFone = campo("edtFone", "FONE", QStringLiteral("Fone:"), 0, 0, 25);
    edtFax = campo("edtFax", "FAX", QStringLiteral("Fax:"), 0, 1, 25);
    edtCelular = campo("edtCelular", "CELULAR", QStringLiteral("Celular:"), 0, 2, 25);
    edtEmail = campo("edtEmail", "EMAIL", QStringLiteral("E-mail:"), 0, 3, 26);
    edtCPF = campo("edtCPF", "CPF", QStringLiteral("CPF:"), 2, 0, -1);
    edtCNPJ = campo("edtCNPJ", "CNPJ", QStringLiteral("CNPJ:"), 2, 1, -1);
    edtCRC = campo("edtCRC", "CRC", QStringLiteral("CRC:"), 2, 2, -1);
    for (TDBEdit* e : {edtFone, edtFax, edtCelular}) InstalarFiltro(e, &TfrmToolBarForm::FoneKeyPress);
    for (TDBEdit* e : {edtCPF, edtCNPJ, edtCRC}) InstalarFiltro(e, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCRC->SetMaxLength(15);
    edtEmail->setMinimumWidth(220);
    grade->setColumnStretch(3, 1);
    vertical->addLayout(grade);

    CriarEndereco(painel);
    vertical->addWidget(fmeEndereco1);
    auto* nota = new QLabel(QString::fromUtf8("* Preenchimento obrigatório"), painel);
    vertical->addWidget(nota);

    auto* rotuloObs = new QLabel(QString::fromUtf8("Observações:"), painel);
    memObservacoes = new TDBMemo(painel, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    memObservacoes->setMaximumHeight(70);
    rotuloObs->setBuddy(memObservacoes);
    vertical->addWidget(rotuloObs);
    vertical->addWidget(memObservacoes);
    AdicionarAoCorpo(painel);

    setTabOrder(edtDescricao, edtFone);
    setTabOrder(edtFone, edtFax);
    setTabOrder(edtFax, edtCelular);
    setTabOrder(edtCelular, edtEmail);
    setTabOrder(edtEmail, edtCPF);
    setTabOrder(edtCPF, edtCNPJ);
    setTabOrder(edtCNPJ, edtCRC);
    setTabOrder(edtCRC, fmeEndereco1->edtCEP);

    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
}

void TfrmCadContabilista::CriarEndereco(QWidget* Pai) {
    fmeEndereco1 = new TfmeEndereco(Pai);
    fmeEndereco1->setObjectName(QStringLiteral("fmeEndereco1"));
    fmeEndereco1->lblTitulo->setText(QString::fromUtf8("ENDEREÇO"));
    fmeEndereco1->lblSubtitulo->setText(QString());
    fmeEndereco1->edtCEP->SetDataField(QStringLiteral("CEP"));
    fmeEndereco1->edtEndereco->SetDataField(QStringLiteral("ENDERECO"));
    fmeEndereco1->edtNumero->SetDataField(QStringLiteral("NUMERO"));
    fmeEndereco1->edtBairro->SetDataField(QStringLiteral("BAIRRO"));
    fmeEndereco1->lkEditUF->SetDataField(QStringLiteral("UF"));
    fmeEndereco1->dlcbCidade->SetDataField(QStringLiteral("CIDADE"));
    fmeEndereco1->edtCod_Municipio->SetDataField(QStringLiteral("COD_MUNICIPIO"));
    // The accountant has no country nor reference point.
    for (QWidget* w : {static_cast<QWidget*>(fmeEndereco1->lkPais), static_cast<QWidget*>(fmeEndereco1->edtNomePais),
                       static_cast<QWidget*>(fmeEndereco1->edtPontoReferencia)}) {
        if (QLabel* r = fmCadContabilista_impl::RotuloDe(*fmeEndereco1, w)) r->hide();
        w->hide();
    }
    fmeEndereco1->lkPais->SetDataField(QString());
    fmeEndereco1->edtPontoReferencia->SetDataField(QString());
    const struct {
        QWidget* Editor;
        const char* Rotulo;
    } rotulos[] = {
        {fmeEndereco1->edtEndereco, "Logradouro *"}, {fmeEndereco1->edtNumero, "Nº *"},
        {fmeEndereco1->edtBairro, "Bairro*"},        {fmeEndereco1->dlcbCidade, "Cidade *"},
        {fmeEndereco1->lkEditUF, "UF/Rota *"},
    };
    for (const auto& r : rotulos)
        if (QLabel* l = fmCadContabilista_impl::RotuloDe(*fmeEndereco1, r.Editor)) l->setText(QString::fromUtf8(r.Rotulo));
    fmeEndereco1->SetDataSource(&DSDados);
    fmeEndereco1->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) { CEPSelecionado(Dados); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadContabilista::FormCreate() {
    const TDBContext contexto = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    FContabilista = new TContabilista(this, contexto);
    FCEPS = std::make_unique<TCEPS>(nullptr, contexto);
    SetBizObj(FContabilista);
    SetPesquisa(&TfrmDlgPesquisaContabilista::Pesquisar);
    FContabilista->FindByKey(-1);
    DSDados.SetDataSet(&FContabilista->GetDataSet());
    TfrmCad2Flds::FormCreate();
}

void TfrmCadContabilista::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == fmeEndereco1->edtCEP) {
        Key = 0;
        fmeEndereco1->spdFindCEPClick();
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}

void TfrmCadContabilista::CEPSelecionado(const IBundlePtr& Dados) {
    if (!Dados) return;
    TDataSet& ds = FContabilista->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    FContabilista->SetCEP(Dados->GetString(QStringLiteral("cep")));
}

void TfrmCadContabilista::edtCodigoExit() {
    // Leaving the code while a record is typed loads nothing.
    TDataSet* ds = DadosVinculados();
    if (ds && EmEdicao(*ds)) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (FContabilista->FindByKey(edtCodigo->Text())) return;
    edtCodigo->setFocus(Qt::OtherFocusReason);
    throw uTypes::ERecNotFoundError(QStringLiteral("Registro não encontrado"));
}

void TfrmCadContabilista::Pesquisar() {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadContabilista::DSDadosDataChange(TField* Field) {
    if (!Field || Colando()) return;
    const QString nome = Field->FieldName().toLower();
    TDataSet& ds = FContabilista->GetDataSet();
    if (nome == u"cep") {
        QString endereco, bairro, cidade, uf, municipio;
        const QString cep = Field->IsNull() ? QString() : Field->AsString().trimmed();
        if (!cep.isEmpty() && FCEPS->FindByKey(cep)) {
            endereco = FCEPS->GetLogradouroCompleto();
            bairro = FCEPS->GetBairro();
            cidade = FCEPS->GetCidade();
            uf = FCEPS->GetUF();
            municipio = FCEPS->GetCodMunicipio();
        }
        // Unknown or empty: the address the old code filled goes with it.
        FContabilista->SetEndereco(endereco);
        FContabilista->SetBairro(bairro);
        FContabilista->SetUF(uf);
        FContabilista->SetCidade(cidade);
        FContabilista->SetCodMunicipio(municipio);
    } else if (nome == u"cidade" && !Field->AsString().trimmed().isEmpty()) {
        TCidades cidades(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
        const QString uf = fmCadContabilista_impl::Texto(ds, "uf");
        if (!cidades.FindByNomeUF(Field->AsString().trimmed(), TUFs::CodigoIBGE(uf))) return;
        QString codigo = cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).AsString().trimmed();
        if (codigo == fmCadContabilista_impl::Texto(ds, "cod_municipio")) return;
        if (!EmEdicao(ds)) ds.Edit();
        FContabilista->SetCodMunicipio(codigo);
    }
}

void TfrmCadContabilista::Gravar() {
    ValidarDados();
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(QString::number(FContabilista->GetCodigo()));
}

void TfrmCadContabilista::ValidarDados() {
    TDataSet& ds = FContabilista->GetDataSet();
    ds.UpdateRecord();  // the edit being typed in writes its text first
    if (fmCadContabilista_impl::Texto(ds, "nome").size() < 3)
        throw uTypes::EValidationError(QStringLiteral("Informe o nome do contabilista corretamente."));
    TCPF::Validar(fmCadContabilista_impl::Texto(ds, "cpf"), false);
    TCNPJ::Validar(fmCadContabilista_impl::Texto(ds, "cnpj"), false);
    ConferirCEP(fmCadContabilista_impl::Texto(ds, "cep"), fmCadContabilista_impl::Texto(ds, "endereco"), fmCadContabilista_impl::Texto(ds, "uf"), fmCadContabilista_impl::Texto(ds, "bairro"));
    ValidarEndereco();
    const QString titulo = QStringLiteral("Validar Dados");
    if (fmCadContabilista_impl::Texto(ds, "crc").isEmpty() &&
        MessageBox(QStringLiteral("CRC não informado deseja continuar mesmo assim?"), titulo,
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
    if (fmCadContabilista_impl::Texto(ds, "fone").isEmpty() &&
        MessageBox(QStringLiteral("Fone não informado deseja continuar mesmo assim?"), titulo,
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
}

void TfrmCadContabilista::ConferirCEP(const QString& CEP, const QString& Endereco, const QString& UF,
                                      const QString& Bairro) {
    if (CEP.isEmpty()) return;
    if (!TValidador::ValidarCEP(CEP, UF)) throw uTypes::EValidationError(QStringLiteral("CEP Inválido"));
    if (FCEPS->FindByKey(CEP)) return;
    if (MessageBox(QString::fromUtf8("O CEP informado não consta no cadastro de CEPs local, deseja incluí-lo no banco "
                                     "local?"),
                   QStringLiteral("Cadastro automatico de CEPs"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QString tipo, logradouro;
    if (!TfrmDlgLogradouro::Executar(tipo, logradouro, Endereco)) return;
    TCEPS::CadastrarCep(tipo.isEmpty() ? QVariant() : QVariant(tipo), logradouro, CEP, Bairro, UF, MessageBox);
}

void TfrmCadContabilista::ValidarEndereco() {
    TDataSet& ds = FContabilista->GetDataSet();
    if (fmCadContabilista_impl::Texto(ds, "endereco").isEmpty())
        throw uTypes::EValidationError(QStringLiteral("Endereço inválido. Informe corretamente."));
    if (ds.FieldByName(QStringLiteral("numero")).IsNull())
        throw uTypes::EValidationError(
            QStringLiteral("Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)."));
    if (fmCadContabilista_impl::Texto(ds, "bairro").isEmpty())
        throw uTypes::EValidationError(QStringLiteral("Bairro inválido. Informe corretamente."));
    const QString cidade = fmCadContabilista_impl::Texto(ds, "cidade");
    if (!cidade.isEmpty() && !TCidades::ExisteCidade(cidade))
        throw uTypes::EValidationError(QStringLiteral("Cidade do endereço de faturamento inválida!"));
    TCidades::ValidarMunicipio(fmCadContabilista_impl::Texto(ds, "cod_municipio"), quint8(TUFs::CodigoIBGE(fmCadContabilista_impl::Texto(ds, "uf"))));
}
