#include "fmDlgPesquisaCliente.h"

#include "fmDlgConsultaSituacaoCliente.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <uCriteriaImpl.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolTip>

namespace fmDlgPesquisaCliente_impl {

// Kind code and the filter key that shows it, in the order the restriction lists them.
const TTipoCadastroPesquisa Tipos[] = {
    {"N", "ExibirClientes"},
    {"C", "ExibirConvenios"},
    {"Q", "ExibirClientesDeCheque"},
    {"A", "ExibirAdmCartao"},
};

const char* const Campos =
    "o.acodcliente, o.anome, o.aapelido, o.acpf, o.acgc, o.acgf, \n"
    "o.atipo, o.afone, o.acontato, o.aendereco, o.abairro, o.acelular, o.tipo_cadastro, \n"
    "o.acidade, o.auf, o.nnumero, o.aponto_referencia, fp.descricao desc_forma_pgto, \n"
    "case when cra.bloqueada = 'T' then '*' else ' ' end bloqueada, coalesce(cra.qtd, 0) qtd_em_atraso";

const char* const Tabelas =
    "cliente o \n"
    "left join formas_pgto fp on (o.pagamento = fp.codigo) \n"
    "left join (\n"
    "  select cr.cliente_id, ct.bloqueada, count(*) qtd\n"
    "  from contasreceber cr\n"
    "  inner join contas ct on (cr.cliente_id = ct.cliente_id) \n"
    "  where cr.status = 'A' and data_vencto < current_date \n"
    "  group by 1, 2\n"
    ") cra on (o.acodcliente = cra.cliente_id)";

QString Texto(const char* Coluna, int Largura) {
    return QStringLiteral("coalesce(trim(cast(%1 as varchar(%2) character set ISO8859_1) collate PT_BR), '')")
        .arg(QLatin1String(Coluna))
        .arg(Largura);
}

}  // namespace fmDlgPesquisaCliente_impl

TfrmDlgPesquisaCliente::TfrmDlgPesquisaCliente(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    CriarComponentes();
    Filtro = std::make_shared<TConfiguration>();
    for (const char* chave : {"ExibirClientes", "ExibirConvenios", "ExibirClientesDeCheque", "ExibirAdmCartao",
                              "ExibirClientesInativos", "ExibirFone"})
        Filtro->SetBoolean(QString::fromLatin1(chave), false);
}

void TfrmDlgPesquisaCliente::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaCliente"));
    SetCaption(QStringLiteral("Pesquisa Cliente/Convênio/Adm. de Cartão"));
    SetClientSize(760, 580);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Nome/Apelido"), QStringLiteral("CPF/CNPJ"),
                        QStringLiteral("Telefone"), QStringLiteral("Endereço"), QStringLiteral("Contato"),
                        QStringLiteral("Avançado")});
    edtCodigo->SetDataField(QStringLiteral("ACODCLIENTE"));
    edtNome->SetDataField(QStringLiteral("ANOME"));

    QGridLayout* grade = GradeDetalhes();
    for (QWidget* w : {static_cast<QWidget*>(lblCodigo), static_cast<QWidget*>(edtCodigo),
                       static_cast<QWidget*>(lblNome), static_cast<QWidget*>(edtNome)})
        grade->removeWidget(w);
    grade->setColumnStretch(1, 0);
    const auto Colocar = [&](QWidget* Controle, QLabel* Rotulo, int Linha, int Coluna, int Colunas) {
        grade->addWidget(Rotulo, Linha, Coluna, 1, Colunas);
        grade->addWidget(Controle, Linha + 1, Coluna, 1, Colunas);
    };
    const auto Rotulo = [this](const QString& Texto, const char* Nome) {
        auto* rotulo = new QLabel(Texto, AreaDetalhes());
        rotulo->setObjectName(QString::fromLatin1(Nome));
        return rotulo;
    };
    edtCPF = NovoDetalhe("edtCPF", QStringLiteral("ACPF"));
    lblCPF = Rotulo(QStringLiteral("CPF/CNPJ:"), "lblCPF");
    dvcbTipoPessoa = new TztDbValueCombobox(AreaDetalhes(), QStringLiteral("dvcbTipoPessoa"));
    dvcbTipoPessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    dvcbTipoPessoa->SetValues({QStringLiteral("F"), QStringLiteral("J")});
    dvcbTipoPessoa->SetDataSource(&DataSource1);
    dvcbTipoPessoa->SetDataField(QStringLiteral("ATIPO"));
    dvcbTipoPessoa->SetReadOnly(true);
    dvcbTipoPessoa->setFocusPolicy(Qt::NoFocus);
    edtFone = NovoDetalhe("edtFone", QStringLiteral("AFONE"));
    lblFone = Rotulo(QStringLiteral("Fone:"), "lblFone");
    edtCelular = NovoDetalhe("edtCelular", QStringLiteral("ACELULAR"));
    lblCelular = Rotulo(QStringLiteral("Cel:"), "lblCelular");
    edtContato = NovoDetalhe("edtContato", QStringLiteral("ACONTATO"));
    lblContato = Rotulo(QStringLiteral("Contato:"), "lblContato");

    Colocar(edtCodigo, lblCodigo, 0, 0, 1);
    Colocar(edtNome, lblNome, 0, 1, 3);
    Colocar(NovoDetalhe("edtApelido", QStringLiteral("AAPELIDO")), Rotulo(QStringLiteral("Fantasia/Apelido:"), "lblApelido"),
            0, 4, 2);
    Colocar(edtCPF, lblCPF, 2, 0, 1);
    Colocar(dvcbTipoPessoa, Rotulo(QStringLiteral("Tipo de Pessoa:"), "lblTipoPessoa"), 2, 1, 1);
    Colocar(NovoDetalhe("edtIE", QStringLiteral("ACGF")), Rotulo(QStringLiteral("IE:"), "lblIE"), 2, 2, 1);
    Colocar(edtFone, lblFone, 2, 3, 1);
    Colocar(edtCelular, lblCelular, 2, 4, 1);
    Colocar(edtContato, lblContato, 2, 5, 1);
    Colocar(NovoDetalhe("edtEndereco", QStringLiteral("AENDERECO")), Rotulo(QStringLiteral("Endereço:"), "lblEndereco"),
            4, 0, 3);
    Colocar(NovoDetalhe("edtNumero", QStringLiteral("NNUMERO")), Rotulo(QStringLiteral("Número:"), "lblNumero"), 4, 3,
            1);
    Colocar(NovoDetalhe("edtBairro", QStringLiteral("ABAIRRO")), Rotulo(QStringLiteral("Bairro:"), "lblBairro"), 4, 4,
            2);
    Colocar(NovoDetalhe("edtCidade", QStringLiteral("ACIDADE")), Rotulo(QStringLiteral("Cidade:"), "lblCidade"), 6, 0,
            2);
    Colocar(NovoDetalhe("edtUF", QStringLiteral("AUF")), Rotulo(QStringLiteral("UF:"), "lblUF"), 6, 2, 1);
    Colocar(NovoDetalhe("edtPontoReferencia", QStringLiteral("APONTO_REFERENCIA")),
            Rotulo(QStringLiteral("Ponto de Referência:"), "lblPontoReferencia"), 6, 3, 2);
    Colocar(NovoDetalhe("edtFormaPgto", QStringLiteral("DESC_FORMA_PGTO")),
            Rotulo(QStringLiteral("Forma de Pgto:"), "lblFormaPgto"), 6, 5, 1);
    for (int c = 0; c < 6; ++c) grade->setColumnStretch(c, 1);
    lblInfoAtalho = Rotulo(QStringLiteral("Tecle CTRL-F12 para consultar a Situação do Cliente"), "lblInfoAtalho");
    grade->addWidget(lblInfoAtalho, 8, 0, 1, 6);

    DefinirColunas({
        {"ACODCLIENTE", "Código", 55},
        {"BLOQUEADA", "Blq", 28},
        {"ANOME", "Nome", 220},
        {"AAPELIDO", "Fantasia/Apelido", 140},
        {"AFONE", "Fone", 95},
        {"ACONTATO", "Contato", 100},
        {"ACPF", "CPF", 95},
        {"ACGC", "CNPJ", 115},
        {"ACGF", "IE", 95},
        {"ATIPO", "Tipo", 30},
        {"AENDERECO", "Ender.", 180},
        {"NNUMERO", "Nº", 45},
        {"ABAIRRO", "Bairro", 110},
        {"ACIDADE", "Cidade", 110},
        {"AUF", "UF", 28},
        {"APONTO_REFERENCIA", "Ponto de Referência", 150},
        {"DESC_FORMA_PGTO", "Forma de Pgto", 110},
    });
    DBGrid1->setToolTip(QStringLiteral("Pressione as teclas Ctrl+F12 para ver mais informações do cliente"));
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const TField* atraso = Query1.FindField(QStringLiteral("QTD_EM_ATRASO"));
        if (atraso && atraso->AsInteger() > 0) Estilo.Foreground = Qt::red;
    };
    DataSource1.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo) DataSource1DataChange();
    };

    ActionList1 = new TActionList(this);
    actConsultarSituacaoCliente = new TAction(ActionList1, QStringLiteral("actConsultarSituacaoCliente"));
    actConsultarSituacaoCliente->SetCaption(QStringLiteral("Consultar Situação do Cliente"));
    actConsultarSituacaoCliente->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    actConsultarSituacaoCliente->OnExecute = [this](TAction&) { actConsultarSituacaoClienteExecute(); };
    DBGrid1->addAction(actConsultarSituacaoCliente);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmDlgPesquisaCliente::FormShow() {
    TfrmDlgPesquisaPessoa::FormShow();
    if (!Filtro->GetBooleanDef(QStringLiteral("ExibirFone"), false)) OcultarFones();
    cboCampo->setToolTip(QStringLiteral("Campo de Pesquisa. Use as teclas:\n"
                                        "<F2> - Código interno do cliente\n"
                                        "<F3> - Nome/Razão Social + Apelido/Nome Fantasia \n"
                                        "<F4> - CPF / CNPJ do cliente\n"
                                        "<F5> - Fone + Celular\n"
                                        "<F6> - Endereço\n"
                                        "<F7> - Contato\n"
                                        "<F8> - Nome + Apelido + Endereço + Fone + Celular + CPF + CNPJ + RG + IE + "
                                        "E-Mail + Observação"));
}

// Who may not see phones sees neither their fields nor the grid's column;
// the contact takes the phone's place.
void TfrmDlgPesquisaCliente::OcultarFones() {
    for (QWidget* w : {static_cast<QWidget*>(lblFone), static_cast<QWidget*>(edtFone),
                       static_cast<QWidget*>(lblCelular), static_cast<QWidget*>(edtCelular)})
        w->hide();
    QGridLayout* grade = GradeDetalhes();
    grade->removeWidget(lblContato);
    grade->removeWidget(edtContato);
    grade->addWidget(lblContato, 2, 3, 1, 3);
    grade->addWidget(edtContato, 3, 3, 1, 3);
    TColumns& colunas = DBGrid1->Columns();
    const int fone = colunas.IndexOf(QStringLiteral("AFONE"));
    if (fone >= 0) {
        colunas[fone].SetFieldName(QString());
        colunas[fone].SetVisible(false);
    }
}

void TfrmDlgPesquisaCliente::ValidarPesquisa() {
    TfrmDlgPesquisa::ValidarPesquisa();
    const int minimo = GetLocalConfig().LerInteger(QStringLiteral("Pesquisas.qtde_min_caract_cliente"), 3);
    if (minimo <= 0) return;
    if (edtWhat->Text().length() < minimo) {
        MessageBox(QStringLiteral("Digite ao menos %1 caracteres do que deseja pesquisar").arg(minimo),
                   QStringLiteral("Pesquisa de clientes"), MB_ICONINFORMATION | MB_OK);
        Abort();
    }
}

void TfrmDlgPesquisaCliente::CampoAlterado() {
    edtWhat->SetMaxLength(60);
    edtWhat->SetAcceptChars(QString());
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(10);
            break;
        case CampoPorCPFCNPJ:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral("%"));
            edtWhat->SetMaxLength(14);
            break;
        default:
            edtWhat->SetOptions(foAlpha | foNumeric | foChar);
            break;
    }
}

void TfrmDlgPesquisaCliente::MontarSQL() {
    using namespace fmDlgPesquisaCliente_impl;
    Query1.Campos = QString::fromLatin1(Campos);
    Query1.Tabelas = QString::fromLatin1(Tabelas);
    TRestricoesFactory restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    const int campo = cboCampo->currentIndex();
    const QString texto = edtWhat->Text();
    // The typed text travels as a parameter; only code-made text is SQL.
    const auto Parecido = [&](const QString& Coluna, const QString& Parametro) {
        return restricoes.Sql(QStringLiteral("(%1 like :%2)").arg(Coluna, Parametro), {}, ftVariant);
    };
    const auto Prefixo = [&](const QString& Parametro) { DefinirParametro(Parametro, texto + u'%'); };
    const auto naoImplementado = [] { return EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado")); };
    if (!texto.trimmed().isEmpty()) {
        switch (campo) {
            case CampoPorCodigo:
                DefinirParametro(QStringLiteral("codigo"), StrToInt(texto.trimmed()));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.acodcliente = :codigo)"), {}, ftVariant));
                break;
            case CampoPorNome:
                Prefixo(QStringLiteral("nome"));
                criteria->Add(restricoes.Or(Parecido(QStringLiteral("o.anome"), QStringLiteral("nome")),
                                            Parecido(QStringLiteral("o.aapelido"), QStringLiteral("nome"))));
                break;
            case CampoPorCPFCNPJ:
                Prefixo(QStringLiteral("documento"));
                criteria->Add(restricoes.Or(Parecido(QStringLiteral("o.acgc"), QStringLiteral("documento")),
                                            Parecido(QStringLiteral("o.acpf"), QStringLiteral("documento"))));
                break;
            case CampoPorTelefone:
                Prefixo(QStringLiteral("fone"));
                criteria->Add(restricoes.Or(Parecido(QStringLiteral("o.afone"), QStringLiteral("fone")),
                                            Parecido(QStringLiteral("o.acelular"), QStringLiteral("fone"))));
                break;
            case CampoPorEndereco:
                Prefixo(QStringLiteral("endereco"));
                criteria->Add(Parecido(Texto("o.aendereco", 50), QStringLiteral("endereco")));
                break;
            case CampoPorContato:
                Prefixo(QStringLiteral("contato"));
                criteria->Add(Parecido(Texto("o.acontato", 30), QStringLiteral("contato")));
                break;
            case CampoAvancado: {
                // The words in order, anything between them, in any one column.
                QString padrao = u'%' + texto + u'%';
                DefinirParametro(QStringLiteral("avancado"), padrao.replace(u' ', u'%'));
                IJuncaoPtr ou = restricoes.Disjunction();
                for (const QString& coluna :
                     {QStringLiteral("o.anome"), QStringLiteral("o.aapelido"), Texto("o.aendereco", 50),
                      Texto("o.afone", 20), Texto("o.acelular", 15), Texto("o.acontato", 30), Texto("o.acgc", 18),
                      Texto("o.acgf", 20), Texto("o.acpf", 14), Texto("o.arg", 20), Texto("o.observacoes", 10000),
                      Texto("o.aemail", 60)})
                    ou->Add(Parecido(coluna, QStringLiteral("avancado")));
                criteria->Add(ou);
                break;
            }
            default:
                throw naoImplementado();
        }
    }
    switch (campo) {
        case CampoPorCodigo:
            OrdemAtual = QStringLiteral("o.acodcliente");
            break;
        case CampoPorNome:
        case CampoPorCPFCNPJ:
        case CampoAvancado:
            OrdemAtual = QStringLiteral("o.anome");
            break;
        case CampoPorTelefone:
            OrdemAtual = QStringLiteral("o.afone");
            break;
        case CampoPorEndereco:
            OrdemAtual = QStringLiteral("o.aendereco");
            break;
        case CampoPorContato:
            OrdemAtual = QStringLiteral("o.acontato");
            break;
        default:
            throw naoImplementado();
    }
    FiltrarTiposEInativos(criteria, *Filtro, Tipos, QStringLiteral("o.tipo_cadastro"),
                          QStringLiteral("ExibirClientesInativos"));
}

void TfrmDlgPesquisaCliente::DataSource1DataChange() { AjustarCampoCPFCNPJ(); }

void TfrmDlgPesquisaCliente::AjustarCampoCPFCNPJ() {
    const TField* tipo = Query1.Active() ? Query1.FindField(QStringLiteral("ATIPO")) : nullptr;
    const bool fisica = tipo && tipo->AsString() == u"F";
    lblCPF->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    edtCPF->SetDataField(fisica ? QStringLiteral("ACPF") : QStringLiteral("ACGC"));
}

void TfrmDlgPesquisaCliente::actConsultarSituacaoClienteExecute() {
    if (!Query1.Active() || Query1.IsEmpty()) {
        MessageBox(QStringLiteral("Escolha um cliente para ver informações detalhadas"),
                   QStringLiteral("Consulta Situação do Cliente"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    TfrmDlgConsultaSituacaoCliente::Executar(Query1.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger());
}

// ---- Class functions ------------------------------------------------------------------------------------------

bool TfrmDlgPesquisaCliente::Pesquisar(IBundlePtr& Resultado) {
    return ExecutarPesquisa(Resultado, OpcoesPesquisaCliente);
}

bool TfrmDlgPesquisaCliente::PesquisarComFiltro(IBundlePtr& Resultado, const QString& FiltroTexto,
                                                bool UsarFiltroGlobal) {
    auto filtro = std::make_shared<TConfiguration>();
    if (UsarFiltroGlobal && OpcoesPesquisaCliente) filtro->Merge(*OpcoesPesquisaCliente);
    filtro->SetParams(FiltroTexto);
    return ExecutarPesquisa(Resultado, filtro);
}

bool TfrmDlgPesquisaCliente::ExecutarPesquisa(IBundlePtr& Resultado, const IConfigurationPtr& Filtro) {
    Resultado = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCliente> dialogo(TForm::Create<TfrmDlgPesquisaCliente>());
    if (Filtro) dialogo->Filtro->Merge(*Filtro);
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Resultado->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger());
    Resultado->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOME")).AsString());
    Resultado->SetString(QStringLiteral("tipo"), q.FieldByName(QStringLiteral("ATIPO")).AsString());
    const QString cpf = q.FieldByName(QStringLiteral("ACPF")).AsString();
    Resultado->SetString(QStringLiteral("cpf_cnpj"),
                         cpf.trimmed().isEmpty() ? q.FieldByName(QStringLiteral("ACGC")).AsString() : cpf);
    return true;
}
