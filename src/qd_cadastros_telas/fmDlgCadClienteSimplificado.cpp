#include "fmDlgCadClienteSimplificado.h"

#include "dmClientesMD.h"
#include "fmCadClientes.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>
#include <dmUsuarios.h>
#include <fmDlgValidacaoCEP.h>
#include <frEndereco.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace fmDlgCadClienteSimplificado_impl {

// Rows of cliente, of every company, whose Coluna equals Valor.
int Contar(const char* Coluna, const QString& Valor) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cliente where %1 = :valor").arg(QLatin1String(Coluna)));
    Q->ParamByName(QStringLiteral("valor")).SetAsString(Valor);
    Q->Open();
    return Q->Fields()[0].AsInteger();
}

// A document of 11 digits shown as a CPF, of 14 as a CNPJ; any other as typed.
QString Formatado(const QString& Digitos) {
    if (Digitos.size() == 11)
        return Digitos.left(3) + u'.' + Digitos.mid(3, 3) + u'.' + Digitos.mid(6, 3) + u'-' + Digitos.right(2);
    if (Digitos.size() == 14)
        return Digitos.left(2) + u'.' + Digitos.mid(2, 3) + u'.' + Digitos.mid(5, 3) + u'/' + Digitos.mid(8, 4) + u'-' +
               Digitos.right(2);
    return Digitos;
}

bool Sim(const QString& Texto, const QString& Titulo) {
    return MessageBox(Texto, Titulo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace fmDlgCadClienteSimplificado_impl

using namespace fmDlgCadClienteSimplificado_impl;

TfrmDlgCadClienteSimplificado::TfrmDlgCadClienteSimplificado(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

TfrmDlgCadClienteSimplificado::~TfrmDlgCadClienteSimplificado() {
    delete fmeEndereco;
    DSEndereco.SetDataSet(nullptr);
}

void TfrmDlgCadClienteSimplificado::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCadClienteSimplificado"));
    SetCaption(QStringLiteral("Cadastro Simplificado de Clientes"));
    SetClientSize(680, 520);
    SetKeyPreview(true);
    auto* coluna = new QVBoxLayout(Corpo());
    coluna->setContentsMargins(12, 6, 12, 4);
    auto* titulo = new QLabel(QStringLiteral("DADOS GERAIS"), Corpo());
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    coluna->addWidget(titulo);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    coluna->addLayout(grade);
    const auto edit = [this](const char* Nome, int Tamanho, const QString& Aceitos, bool Maiusculas) {
        auto* e = new TztEdit(Corpo(), QLatin1String(Nome));
        e->SetMaxLength(Tamanho);
        if (!Aceitos.isEmpty()) {
            e->SetOptions(foNumeric);
            e->SetAcceptChars(Aceitos);
        }
        if (Maiusculas)
            Ligar(e, &QLineEdit::textEdited, this, [e](const QString& Texto) {
                const int cursor = e->cursorPosition();
                e->setText(AnsiUpperCase(Texto));
                e->setCursorPosition(cursor);
            });
        return e;
    };
    const auto por = [&](QLabel* Rotulo, QWidget* Editor, int Linha, int Coluna) {
        Rotulo->setBuddy(Editor);
        grade->addWidget(Rotulo, Linha * 2, Coluna);
        grade->addWidget(Editor, Linha * 2 + 1, Coluna);
    };
    const auto rotulo = [this](const QString& Texto) { return new QLabel(Texto, Corpo()); };
    edtDocumento = edit("edtDocumento", 18, QStringLiteral(".-/"), false);
    lblDocumento = rotulo(QStringLiteral("Cpf/Cnpj:"));
    por(lblDocumento, edtDocumento, 0, 0);
    btnCarregar = new TztButton(Corpo(), QStringLiteral("btnCarregar"));
    btnCarregar->setText(QStringLiteral("Carregar dados junto a SEFAZ"));
    grade->addWidget(btnCarregar, 1, 1);
    edtNome = edit("edtNome", 55, QString(), true);
    por(rotulo(QStringLiteral("Nome*:")), edtNome, 1, 0);
    grade->addWidget(edtNome, 3, 0, 1, 3);
    edtNascimento = edit("edtNascimento", 10, QStringLiteral("/"), false);
    por(rotulo(QStringLiteral("Data Nascimento:")), edtNascimento, 2, 0);
    edtFone = edit("edtFone", 20, QStringLiteral("()*-xX"), true);
    por(rotulo(QStringLiteral("Fone:")), edtFone, 2, 1);
    edtCelular = edit("edtCelular", 20, QStringLiteral("()*-xX"), true);
    por(rotulo(QStringLiteral("Cel:")), edtCelular, 2, 2);
    edtRG = edit("edtRG", 20, QStringLiteral("-."), true);
    por(rotulo(QStringLiteral("RG:")), edtRG, 3, 0);
    edtContato = edit("edtContato", 30, QString(), true);
    por(rotulo(QStringLiteral("Contato:")), edtContato, 3, 1);
    edtEmail = edit("edtEmail", 60, QString(), true);
    por(rotulo(QStringLiteral("E-Mail:")), edtEmail, 3, 2);
    coluna->addWidget(rotulo(QString::fromUtf8("* Informação obrigatória")));

    // The address record the frame edits.
    for (const auto& [nome, tamanho] :
         {std::pair{"CEP", 10}, std::pair{"UF", 20}, std::pair{"CIDADE", 72}, std::pair{"COD_MUNICIPIO", 10},
          std::pair{"BAIRRO", 72}, std::pair{"LOGRADOURO", 45}, std::pair{"COD_PAIS", 4},
          std::pair{"PONTO_REFERENCIA", 45}})
        cdsEndereco.FieldDefs().Add(QLatin1String(nome), ftString, tamanho);
    cdsEndereco.FieldDefs().Add(QStringLiteral("NUMERO"), ftInteger, 0);
    cdsEndereco.CreateDataSet();
    cdsEndereco.Append();
    cdsEndereco.FieldByName(QStringLiteral("COD_PAIS")).SetAsString(QStringLiteral("1058"));
    cdsEndereco.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(0);
    cdsEndereco.FieldByName(QStringLiteral("UF")).SetAsString(DadosEmpresaAtual().UF);
    if (EmpresaAtual) cdsEndereco.FieldByName(QStringLiteral("CIDADE")).SetAsString(EmpresaAtual->GetCidade());
    cdsEndereco.FieldByName(QStringLiteral("CEP")).OnChange = [this](TField&) { cdsEnderecoCEPChange(); };
    cdsEndereco.FieldByName(QStringLiteral("CIDADE")).OnChange = [this](TField&) { cdsEnderecoCIDADEChange(); };
    DSEndereco.SetDataSet(&cdsEndereco);

    fmeEndereco = new TfmeEndereco(Corpo());
    fmeEndereco->lblTitulo->setText(QString::fromUtf8("ENDEREÇO"));
    fmeEndereco->lblSubtitulo->setText(QString());
    fmeEndereco->lblUF->setText(QStringLiteral("UF"));
    fmeEndereco->edtNomePais->hide();
    fmeEndereco->edtEndereco->SetDataField(QStringLiteral("LOGRADOURO"));
    fmeEndereco->edtNumero->SetDataField(QStringLiteral("NUMERO"));
    fmeEndereco->edtBairro->SetDataField(QStringLiteral("BAIRRO"));
    fmeEndereco->lkEditUF->SetDataField(QStringLiteral("UF"));
    fmeEndereco->dlcbCidade->SetDataField(QStringLiteral("CIDADE"));
    fmeEndereco->edtCod_Municipio->SetDataField(QStringLiteral("COD_MUNICIPIO"));
    fmeEndereco->edtPontoReferencia->SetDataField(QStringLiteral("PONTO_REFERENCIA"));
    fmeEndereco->SetDataSource(&DSEndereco);
    // The search button fills the address: the chosen code goes to the record.
    fmeEndereco->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) {
        if (cdsEndereco.State() == dsBrowse) cdsEndereco.Edit();
        cdsEndereco.FieldByName(QStringLiteral("CEP")).SetAsString(Dados->GetString(QStringLiteral("cep")));
    };
    coluna->addWidget(fmeEndereco);
    coluna->addStretch();

    Ligar(btnCarregar, &QAbstractButton::clicked, this, [this] { Guard([this] { CarregarDados(); }); });
    Ligar(edtDocumento, &TztCustomEdit::Exit, this, [this] { edtDocumentoExit(); });
    Ligar(edtDocumento, &TztCustomEdit::Enter, this, [this] { edtDocumento->SetText(Documento()); });
}

QString TfrmDlgCadClienteSimplificado::Documento() const { return SomenteNumeros(edtDocumento->Text().trimmed()); }

void TfrmDlgCadClienteSimplificado::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    const auto pode = [](const char* Chave) {
        return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(Chave));
    };
    lblDocumento->setText(QStringLiteral("Cpf%1/Cnpj%2:")
                              .arg(pode("CAD_CLI_S_CPF") ? QString() : QStringLiteral("*"),
                                   pode("CAD_CLI_S_CNPJ") ? QString() : QStringLiteral("*")));
    edtDocumento->setFocus();
}

void TfrmDlgCadClienteSimplificado::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtDocumento) {
        Key = 0;
        Guard([this] { CarregarDados(); });
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgCadClienteSimplificado::edtDocumentoExit() {
    const QString documento = Documento();
    if (documento.size() == 11) TCPF::Validar(documento, false);
    if (documento.size() == 14) TCNPJ::Validar(documento, false);
    if (!documento.isEmpty() && documento.size() != 11 && documento.size() != 14) {
        edtDocumento->SetText(QString());
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um valor válido e tente novamente"));
    }
    edtDocumento->SetText(Formatado(documento));
}

void TfrmDlgCadClienteSimplificado::cdsEnderecoCEPChange() {
    if (FPreenchendo) return;
    FPreenchendo = true;
    try {
        TClientesMD::PreencherPorCEP(TDBContext::Compartilhado(), cdsEndereco,
                                     cdsEndereco.FieldByName(QStringLiteral("CEP")).AsString(),
                                     {QStringLiteral("LOGRADOURO"), QStringLiteral("BAIRRO"), QStringLiteral("UF"),
                                      QStringLiteral("CIDADE"), QStringLiteral("COD_MUNICIPIO"), QString()});
    } catch (...) {
        FPreenchendo = false;
        throw;
    }
    FPreenchendo = false;
}

void TfrmDlgCadClienteSimplificado::cdsEnderecoCIDADEChange() {
    if (FPreenchendo) return;
    const QString cidade = cdsEndereco.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed();
    TCidades cidades;
    if (cidade.isEmpty() ||
        !cidades.FindByNomeUF(cidade, TUFs::CodigoIBGE(cdsEndereco.FieldByName(QStringLiteral("UF")).AsString())))
        return;
    cdsEndereco.FieldByName(QStringLiteral("COD_MUNICIPIO"))
        .SetValue(cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).Value());
}

void TfrmDlgCadClienteSimplificado::CarregarDados() {
    const QString documento = Documento();
    if (documento.isEmpty()) return;
    if (documento.size() == 11 && !TCPF::EhValido(documento, false))
        throw uAppCore::EValidationError(QString::fromUtf8("O CPF informado é inválido"));
    if (documento.size() == 14 && !TCNPJ::EhValido(documento, false))
        throw uAppCore::EValidationError(QString::fromUtf8("O CNPJ informado é inválido"));
    if (documento.size() != 11 && documento.size() != 14) {
        edtDocumento->SetText(QString());
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um valor válido e tente novamente"));
    }
    if (documento.size() != 14)
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um CPF/CNPJ válido e tente novamente"));
    const auto& consultar = TfrmCadClientes::Servicos().ConsultarCNPJ;
    if (!consultar) {
        MostrarAviso(QString::fromUtf8("Consulta de CNPJ indisponível"));
        return;
    }
    IBundlePtr dados;
    if (!consultar(documento, dados) || !dados) return;
    const auto texto = [&dados](const char* Chave) { return dados->GetString(QLatin1String(Chave)); };
    if (texto("situacao").compare(QStringLiteral("ativa"), Qt::CaseInsensitive) != 0)
        MessageBox(QStringLiteral("Empresa inativa"), QApplication::applicationName(), MB_OK | MB_ICONWARNING);
    TCidades cidades;
    if (!cidades.FindByNomeUF(AnsiUpperCase(texto("cidade")), TUFs::CodigoIBGE(texto("uf")))) {
        MessageBox(QString::fromUtf8("Cidade não localizada: %1-%2").arg(texto("cidade"), texto("uf")),
                   QApplication::applicationName(), MB_OK | MB_ICONWARNING);
        return;
    }
    edtNome->SetText(texto("razao_social"));
    edtCelular->SetText(texto("telefone"));
    if (cdsEndereco.State() != dsBrowse) cdsEndereco.Post();
    cdsEndereco.Append();
    cdsEndereco.FieldByName(QStringLiteral("CEP")).SetAsString(SomenteNumeros(texto("cep")));
    cdsEndereco.FieldByName(QStringLiteral("LOGRADOURO")).SetAsString(texto("endereco"));
    bool numero = false;
    const int n = texto("numero").toInt(&numero);
    cdsEndereco.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(numero ? n : 0);
    cdsEndereco.FieldByName(QStringLiteral("BAIRRO")).SetAsString(texto("bairro"));
    cdsEndereco.FieldByName(QStringLiteral("PONTO_REFERENCIA")).SetAsString(texto("complemento"));
    cdsEndereco.FieldByName(QStringLiteral("COD_MUNICIPIO"))
        .SetValue(cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).Value());
    cdsEndereco.FieldByName(QStringLiteral("UF")).SetAsString(texto("uf"));
}

bool TfrmDlgCadClienteSimplificado::ValidarEndereco() {
    try {
        cdsEndereco.UpdateRecord();
        const auto texto = [this](const char* Campo) {
            return cdsEndereco.FieldByName(QLatin1String(Campo)).AsString().trimmed();
        };
        const auto recusar = [](const char* Mensagem) {
            throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
        };
        const QString uf = texto("UF");
        if (uf != u"EX") {
            const QString cep = texto("CEP");
            bool naoAvisar = false;
            if (!TValidador::ValidarCEP(cep, uf) && !TCEPS::CepDesativado(cep)) {
                TfrmDlgValidacaoCEP::Confirmar(cep, uf, naoAvisar);
                if (!naoAvisar) recusar("CEP inválido ou incompativel com a UF informada. Digite-o corretamente.");
            }
            if (texto("LOGRADOURO").isEmpty()) recusar("Endereço não preenchido. Informe corretamente.");
            if (cdsEndereco.FieldByName(QStringLiteral("NUMERO")).IsNull())
                recusar("Número do endereço não preenchido. Informe corretamente, preenchendo pelo menos com 0(zero).");
            if (texto("BAIRRO").isEmpty()) recusar("Bairro não preenchido. Informe corretamente.");
        }
        if (texto("COD_PAIS").isEmpty()) recusar("Código do País não preenchido. informe corretamente.");
        if (!texto("CIDADE").isEmpty() && !TCidades::ExisteCidade(texto("CIDADE")))
            recusar("Cidade do endereço de faturamento inválida");
        TCidades::ValidarMunicipio(texto("COD_MUNICIPIO"), quint8(TUFs::CodigoIBGE(uf)));
        return true;
    } catch (const Exception& e) {
        GetLogger()->LogException(e);
        return false;
    }
}

bool TfrmDlgCadClienteSimplificado::ConfirmarDados() {
    const QString email = edtEmail->Text().trimmed();
    if (!email.isEmpty() && !TValidador::ValidarEmail(email)) {
        edtEmail->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("E-Mail inválido"));
    }
    const QString documento = Documento();
    if (documento.size() == 14) {
        TCNPJ::Validar(documento, false);
    } else if (documento.size() == 11) {
        TCPF::Validar(documento, false);
    } else if (ExigirCpfCnpj) {
        edtDocumento->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um CPF/CNPJ válido e tente novamente"));
    }
    const QString titulo = QStringLiteral("Cadastro de cliente");
    bool podeFechar = true;
    const QString fone = edtFone->Text().trimmed();
    if (!fone.isEmpty()) {
        const int iguais = Contar("afone", fone);
        if (iguais > 0 &&
            !Sim(QString::fromUtf8("Já existe(m) %1 cliente(s) com este mesmo número de telefone, deseja continuar "
                                   "mesmo assim?")
                     .arg(iguais),
                 titulo))
            return false;
    } else if (MessageBox(QString::fromUtf8("Atenção, o telefone não foi informado. Confirma mesmo assim?"),
                          QStringLiteral("Aviso"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // The dialog stays open, and what follows is still checked.
        edtFone->setFocus();
        podeFechar = false;
    }
    const QString nome = edtNome->Text().trimmed();
    if (nome.isEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Informe um nome válido e tente novamente"));
    const QString nascimento = edtNascimento->Text().trimmed();
    if (!nascimento.isEmpty() && !QDate::fromString(nascimento, QStringLiteral("dd/MM/yyyy")).isValid())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe uma data de nascimento válida e tente novamente"));
    for (const auto& [coluna, valor, texto] :
         {std::tuple{"anome", nome, "NOME"}, std::tuple{"aemail", email, "E-MAIL"},
          std::tuple{"acelular", edtCelular->Text().trimmed(), "número de celular"}}) {
        if (valor.isEmpty()) continue;
        const int iguais = Contar(coluna, valor);
        if (iguais > 0 &&
            !Sim(QString::fromUtf8("Já existe(m) %1 cliente(s) com este mesmo %2, deseja continuar mesmo assim?")
                     .arg(iguais)
                     .arg(QString::fromUtf8(texto)),
                 titulo))
            return false;
    }
    if (ValidarEnderecoAoConfirmar && !ValidarEndereco()) return false;
    return podeFechar;
}

void TfrmDlgCadClienteSimplificado::FormCloseQuery(bool& CanClose) {
    TfrmDlgOkCancelHelpApp::FormCloseQuery(CanClose);
    if (CanClose && ModalResult() == mrOk) CanClose = ConfirmarDados();
}

void TfrmDlgCadClienteSimplificado::Gravar(IBundlePtr& Cliente, bool CriarFornecedor) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TClientesMD clientes(nullptr, sessao->Contexto());
        clientes.FindByKey(-1);
        clientes.Insert();
        TDataSet& d = clientes.GetDataSet();
        const auto por = [&d](const char* Campo, const QVariant& Valor) {
            d.FieldByName(QLatin1String(Campo)).SetValue(Valor);
        };
        const auto texto = [](TztEdit* E) { return E->Text().trimmed(); };
        por("anome", texto(edtNome));
        const QDate nascimento = QDate::fromString(texto(edtNascimento), QStringLiteral("dd/MM/yyyy"));
        if (nascimento.isValid()) por("dnascimento", nascimento);
        por("afone", texto(edtFone));
        por("acelular", texto(edtCelular));
        if (!texto(edtEmail).isEmpty()) {
            por("aemail", texto(edtEmail));
            por("email_nfe", texto(edtEmail));
        }
        const QString documento = Documento();
        por("atipo", QStringLiteral("F"));
        if (documento.size() == 14) {
            por("acgc", documento);
            por("atipo", QStringLiteral("J"));
        } else if (documento.size() == 11) {
            por("acpf", documento);
        }
        por("arg", texto(edtRG));
        por("acontato", texto(edtContato));
        if (cdsEndereco.State() != dsBrowse) cdsEndereco.Post();
        const auto endereco = [this](const char* Campo) { return cdsEndereco.FieldByName(QLatin1String(Campo)).Value(); };
        clientes.ValidacoesDesligadas = true;  // the address record is copied as it is
        por("aendereco", endereco("LOGRADOURO"));
        por("cod_municipio", endereco("COD_MUNICIPIO"));
        por("cod_pais", endereco("COD_PAIS"));
        por("acep", endereco("CEP"));
        por("acidade", endereco("CIDADE"));
        por("abairro", endereco("BAIRRO"));
        por("auf", endereco("UF"));
        por("aponto_referencia", endereco("PONTO_REFERENCIA"));
        por("nnumero", endereco("NUMERO"));
        por("nnumero2", 0);
        clientes.ValidacoesDesligadas = false;
        clientes.IncluirFormasPgtoAVista();
        clientes.Post();
        if (CriarFornecedor) clientes.CriarFornecedor();
        sessao->CommitRetaining();
        Cliente = std::make_shared<TBundle>();
        const auto campo = [&d](const char* Nome) { return d.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
        const QVariant codigo = clientes.GetCodigo();
        Cliente->SetInteger(QStringLiteral("codigo"), VarIsNull(codigo) ? -1 : VarToInt(codigo));
        Cliente->SetString(QStringLiteral("nome"), campo("anome"));
        Cliente->SetString(QStringLiteral("apelido"), campo("aapelido"));
        Cliente->SetString(QStringLiteral("telefone"), campo("afone"));
        Cliente->SetString(QStringLiteral("celular"), campo("acelular"));
        Cliente->SetString(QStringLiteral("cpf_cnpj"),
                           documento.size() == 14 || documento.size() == 11 ? documento : QString());
        Cliente->SetString(QStringLiteral("cnpj"), campo("acgc"));
        Cliente->SetString(QStringLiteral("cpf"), campo("acpf"));
        Cliente->SetString(QStringLiteral("rg"), campo("arg"));
    });
}

bool TfrmDlgCadClienteSimplificado::Cadastrar(IBundlePtr& Cliente, const QString& CpfCnpj, bool CriarFornecedor,
                                              bool ExigirCpfCnpj, bool ValidarEndereco) {
    Cliente.reset();
    // Refused before anything is typed: the customer would be lost with the supplier.
    if (CriarFornecedor) ExigirDireitoNomeado(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeIncluir);
    TFormPtr<TfrmDlgCadClienteSimplificado> dialogo(TForm::Create<TfrmDlgCadClienteSimplificado>());
    dialogo->ExigirCpfCnpj = ExigirCpfCnpj;
    dialogo->ValidarEnderecoAoConfirmar = ValidarEndereco;
    const QString inicial = SomenteNumeros(CpfCnpj.trimmed());
    if (inicial.size() == 11 || inicial.size() == 14) dialogo->edtDocumento->SetText(Formatado(inicial));
    if (dialogo->ShowModal() != mrOk) return false;
    dialogo->Gravar(Cliente, CriarFornecedor);
    return true;
}
