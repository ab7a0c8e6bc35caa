// The registries of drivers, vehicles and vehicle types: saves that show the
// new code, a refused value that keeps what was typed, and the names beside
// the codes.
#include "BancoTelasEntregas.h"

#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"

#include <QdServidorHttp.h>
#include <dmMotoristas.h>
#include <dmVeiculos.h>
#include <dmVeiculos_Tipos.h>
#include <fmCadFrota.h>
#include <fmDlgPesquisaEntregas.h>
#include <frEndereco.h>
#include <uAppCoreCampos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

namespace {

class TfrmCadFrotaTest : public TBancoTelasEntregas {};

// The postal code typed in the address frame is asked of the web service
// (the shared fake server) and fills the address; cleared, it empties the
// address; typed again it comes from the table, and the driver is saved.
TEST_F(TfrmCadFrotaTest, MotoristaCepDoServicoPreencheOEnderecoELimpoApaga) {
    NovaRegiao(QStringLiteral("SP"), 35);
    NovaCidade(1, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
    QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=False\r\n[miscelaneas]\r\nconsultar_cep_auto=1\r\n");
    LiberarLocalConfig();
    QdTeste::TServidorHttp servidor;
    servidor.RespostaPadrao(QdTeste::TRespostaHttp::Json(200, R"({"cep": "13015-001", "logradouro": "Rua Barão de Jaguara",
        "complemento": "", "bairro": "Centro", "localidade": "Campinas", "uf": "SP", "ibge": "3509502"})"));
    const TServicoCEPWeb anterior = ServicoCEPWeb();
    TServicoCEPWeb servico;
    servico.Endereco = servidor.Endereco();
    servico.TimeOut = 5000;
    SetServicoCEPWeb(servico);
    const auto restaurar = qScopeGuard([&anterior] { SetServicoCEPWeb(anterior); });

    auto* f = Abrir<TfrmCadMotoristas>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("ANTÔNIO CARLOS"));
    TDataSet& d = f->Motoristas()->GetDataSet();
    const auto endereco = [&d] {
        QStringList valores;
        for (const char* c : {"CEP", "ENDERECO", "BAIRRO", "CIDADE", "UF", "COD_MUNICIPIO"})
            valores << d.FieldByName(QLatin1String(c)).AsString().trimmed();
        return valores.join(u'|');
    };
    const QString cheio = QStringLiteral("13015001|R. BARÃO DE JAGUARA|CENTRO|CAMPINAS|SP|3509502");
    Digitar(f->fmeEndereco->edtCEP, QStringLiteral("13015001"));
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(servidor.Conexoes(), 1);
    EXPECT_EQ(endereco(), cheio);
    EXPECT_EQ(f->fmeEndereco->dlcbCidade->currentText(), QStringLiteral("CAMPINAS"));
    Digitar(f->fmeEndereco->edtCEP, QString());
    EXPECT_EQ(endereco(), QStringLiteral("|||||"));
    Digitar(f->fmeEndereco->edtCEP, QStringLiteral("13015001"));
    EXPECT_EQ(servidor.Conexoes(), 1);  // stored by the first answer
    EXPECT_EQ(endereco(), cheio);
    Digitar(f->fmeEndereco->edtNumero, QStringLiteral("1250"));
    Digitar(f->edtFone, QStringLiteral("(19)3233-4455"));
    FotografarWidget(*f, QStringLiteral("fmCadMotoristas"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("3"));
    EXPECT_EQ(Linhas(QStringLiteral("select codigo, nome, acodempresa, cep, endereco, numero, cidade, uf, cod_municipio "
                                    "from motoristas where id = 3")),
              QStringLiteral("3:ANTÔNIO CARLOS:1:13015001:R. BARÃO DE JAGUARA:1250:CAMPINAS:SP:3509502"));
}

// F3 in the frame's postal code opens the postal-code search; the chosen
// code fills the address, and a code in no table clears it, state included.
TEST_F(TfrmCadFrotaTest, MotoristaF3NoCepEscolhePelaPesquisa) {
    NovaRegiao(QStringLiteral("SP"), 35);
    NovaCidade(1, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
    Executar(QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (1, 'CENTRO', "
                            "'3509502')"));
    Executar(QStringLiteral("insert into ceps (acep, alogradouro, auf, bairro_id, aviso_desativado) values "
                            "('13015002', 'BARÃO DE JAGUARA', 'SP', 1, 'F')"));
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadMotoristas>();
    f->actDataSetInsert->Execute();
    PesquisaRoteirizada::Escolher(FModal, 0, QStringLiteral("13015002"), QStringLiteral("ACEP"),
                                  QStringLiteral("13015002"));
    f->fmeEndereco->edtCEP->setFocus();
    QTest::keyClick(f->fmeEndereco->edtCEP, Qt::Key_F3);
    ASSERT_TRUE(QdTeste::Ativar(f));  // back from the search
    TDataSet& d = f->Motoristas()->GetDataSet();
    EXPECT_EQ(d.FieldByName(QStringLiteral("ENDERECO")).AsString(), QStringLiteral("BARÃO DE JAGUARA"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("COD_MUNICIPIO")).AsString(), QStringLiteral("3509502"));
    Digitar(f->fmeEndereco->edtCEP, QStringLiteral("99999999"));  // in no postal-code table
    QStringList valores;
    for (const char* c : {"ENDERECO", "BAIRRO", "CIDADE", "UF", "COD_MUNICIPIO"})
        valores << d.FieldByName(QLatin1String(c)).AsString();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("||||"));
}

TEST_F(TfrmCadFrotaTest, VeiculoComPlacaErradaMantemODigitadoEDepoisGrava) {
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("FIAT FIORINO"));
    Digitar(f->edtCliente, QStringLiteral("3"));
    EXPECT_EQ(f->lblNomeCliente->text(), QStringLiteral("D'ÁVILA AÇÚCAR LTDA"));
    Digitar(f->edtTipo, QStringLiteral("1"));
    EXPECT_EQ(f->lblDescTipo->text(), QStringLiteral("CAMINHÃO"));
    Digitar(f->edtPlaca, QStringLiteral("AB1234"));
    EXPECT_EQ(Mensagem(), QStringLiteral("A placa digitada não está correta, por favor tente novamente!"));
    Digitar(f->edtPlaca, QStringLiteral("DKR4A21"));
    Digitar(f->edtPeso, QStringLiteral("650"));
    FotografarWidget(*f, QStringLiteral("fmCadVeiculos"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("3"));
    EXPECT_EQ(Linhas(QStringLiteral("select placa, cliente_id, tipo_id, peso_suportado, tipo_combustivel from veiculos "
                                    "where id = 3")),
              QStringLiteral("DKR4A21:3:1:650:T"));
}

TEST_F(TfrmCadFrotaTest, F3NoTipoEscolhePelaPesquisa) {
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    f->edtTipo->setFocus();
    PesquisaRoteirizada::Escolher(FModal, 1, QStringLiteral("CAM"), QStringLiteral("ID"), 1);
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, 0);
    EXPECT_EQ(f->Veiculos()->GetDataSet().FieldByName(QStringLiteral("TIPO_ID")).AsInteger(), 1);
    EXPECT_EQ(f->lblDescTipo->text(), QStringLiteral("CAMINHÃO"));
}

TEST_F(TfrmCadFrotaTest, DonoInexistenteOfereceCadastroERecusadoMantemOCodigo) {
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    Caixas.Responder(IDNO);
    Digitar(f->edtCliente, QStringLiteral("77"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja Cadastrar um Novo Cliente?"));
    EXPECT_EQ(f->edtCliente->Text(), QStringLiteral("77"));
    EXPECT_EQ(f->lblNomeCliente->text(), QStringLiteral("CLIENTE NÃO CADASTRADO"));
    EXPECT_TRUE(f->edtCliente->hasFocus());
}

TEST_F(TfrmCadFrotaTest, TipoComDescricaoCurtaRecusado) {
    auto* f = Abrir<TfrmCadVeiculos_Tipos>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("AB"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Informe uma descrição válida e tente novamente"));
    Digitar(f->edtDescricao, QStringLiteral("UTILITÁRIO"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select adescricao from veiculos_tipos where id = 3")), QStringLiteral("UTILITÁRIO"));
}

// With credit control on, a blocked account of the owner, or of an issuer of
// the owner's cheques, stops the owner box's exit after the question; the
// details come only on Yes. Off, or for an owner in good standing, nothing.
TEST_F(TfrmCadFrotaTest, DonoComContaBloqueadaParaNaSaidaDoCampo) {
    Executar(QStringLiteral("insert into contas (id, nome, cliente_id, bloqueada, motivo, acodempresa) values (501, "
                            "'C/0003', 3, 'T', 'CHEQUE DEVOLVIDO', '1')"));
    Executar(QStringLiteral("insert into contasreceber (id, cliente_id, emit_chq_id, acodempresa) values (1, 2, 3, '1')"));
    const QString pergunta = QStringLiteral("Cliente com restrição !, Deseja ver os detalhes ?");
    const QString detalhe = QStringLiteral("Conta: C/0003 / D'ÁVILA AÇÚCAR LTDA bloqueada!\r\nMotivo: CHEQUE DEVOLVIDO");
    const struct {
        const char* Controlar;
        const char* Dono;
        int Resposta;  // 0: no question
        QString Caixas;
    } casos[] = {
        {"F", "3", 0, QString()},
        {"T", "3", IDNO, QStringLiteral("Informações sobre o veiculo.|") + pergunta},
        {"T", "3", IDYES, QStringLiteral("Informações sobre o veiculo.|") + pergunta + u'\n' + QStringLiteral("Aviso|") + detalhe},
        {"T", "2", IDNO, QStringLiteral("Informações sobre o cliente.|") + pergunta},
        {"T", "4", 0, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Controlar) + c.Dono + std::to_string(c.Resposta));
        Parametro(QStringLiteral("controlar_credito = :c"), {{QStringLiteral("c"), QLatin1String(c.Controlar)}});
        auto* f = Abrir<TfrmCadVeiculos>();
        f->actDataSetInsert->Execute();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Digitar(f->edtCliente, QLatin1String(c.Dono));
        QStringList caixas;
        for (const auto& caixa : Caixas.Caixas()) caixas << caixa.Titulo + u'|' + caixa.Texto;
        Caixas.Limpar();
        EXPECT_EQ(caixas.join(u'\n'), c.Caixas);
        EXPECT_EQ(f->edtCliente->hasFocus(), c.Resposta != 0);
        EXPECT_EQ(f->edtCliente->Text(), QLatin1String(c.Dono));
    }
}

// F3 in the code opens the vehicle search: the chosen vehicle's plate and
// year shown, the focus on the plate, and the vehicle loaded.
TEST_F(TfrmCadFrotaTest, F3NoCodigoDoVeiculoCarregaOEscolhido) {
    Executar(QStringLiteral("update veiculos set ano = '2019/2020' where id = 1"));
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadVeiculos>();
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaVeiculos::CampoPlaca, QStringLiteral("ABC"), QStringLiteral("ID"), 1);
    f->edtCodigo->setFocus();
    QTest::keyClick(f->edtCodigo, Qt::Key_F3);
    ASSERT_TRUE(QdTeste::Ativar(f));  // back from the search
    EXPECT_TRUE(f->edtPlaca->hasFocus());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("1"));
    EXPECT_EQ(f->Veiculos()->GetDataSet().FieldByName(QStringLiteral("MODELO")).AsString(), QStringLiteral("DELIVERY"));
    EXPECT_EQ(f->edtPlaca->Text() + u' ' + f->edtAno->Text(), QStringLiteral("ABC1D23 2019/2020"));
}

// F2 to F7 pick the fields in the order shown, F8 goes back to the text, and
// the boxes beside the grid follow the current row, fuel by its name.
TEST_F(TfrmCadFrotaTest, PesquisaDeVeiculosTeclasECaixasDaLinha) {
    Executar(QStringLiteral("insert into veiculos (id, placa, tipo_id, cliente_id, tipo_combustivel, peso_suportado) "
                            "values (2, 'XYZ9K88', 1, 3, 'N', 0)"));
    PesquisaRoteirizada::TPastaCorrente pasta;
    TFormPtr<TfrmDlgPesquisaVeiculos> d(TForm::Create<TfrmDlgPesquisaVeiculos>());
    d->show();
    ASSERT_TRUE(QdTeste::Ativar(d.get()));
    EXPECT_EQ(d->cboCampo->currentText(), QStringLiteral("Placa"));
    const struct {
        Qt::Key Tecla;
        const char* Campo;
    } teclas[] = {{Qt::Key_F2, "Codigo"}, {Qt::Key_F3, "Placa"},   {Qt::Key_F4, "Modelo"},
                  {Qt::Key_F5, "Tipo"},   {Qt::Key_F6, "Cliente"}, {Qt::Key_F7, "Número Chassi"}};
    for (const auto& t : teclas) {
        SCOPED_TRACE(t.Campo);
        d->cboCampo->setFocus();
        QTest::keyClick(d->cboCampo, t.Tecla);
        EXPECT_EQ(d->cboCampo->currentText(), QString::fromUtf8(t.Campo));
    }
    d->cboCampo->setFocus();
    QTest::keyClick(d->cboCampo, Qt::Key_F8);
    EXPECT_TRUE(d->edtWhat->hasFocus());
    QTest::keyClick(d->edtWhat, Qt::Key_F2);
    d->btnPesquisar->Click();
    ASSERT_EQ(d->Query1.RecordCount(), 2);
    const auto caixa = [&d](const char* Nome) { return d->findChild<TDBEdit*>(QLatin1String(Nome))->Text(); };
    EXPECT_EQ(caixa("edtPlaca") + u'|' + caixa("edtProprietario") + u'|' + caixa("edtCombustivel"),
              QStringLiteral("ABC1D23|MARIA APARECIDA|Diesel"));
    d->Query1.Next();
    EXPECT_EQ(caixa("edtPlaca") + u'|' + caixa("edtProprietario") + u'|' + caixa("edtCombustivel"),
              QStringLiteral("XYZ9K88|D'ÁVILA AÇÚCAR LTDA|Gás Natural"));
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaVeiculos"));
}

// The manufacturer comes from the supplier search (F3 in its box); by
// manufacturer the type search leaves out types without one.
TEST_F(TfrmCadFrotaTest, FabricantePelaPesquisaEBuscaPorFabricante) {
    NovoFornecedor(7, QStringLiteral("VOLKSWAGEN CAMINHÕES"),
                   {{QStringLiteral("atipocadastro"), QStringLiteral("B")}, {QStringLiteral("linativo"), QStringLiteral("F")}});
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadVeiculos_Tipos>();
    ASSERT_TRUE(f->IrParaRegistro(1));
    PesquisaRoteirizada::Escolher(FModal, 1, QStringLiteral("VOLKS"), QStringLiteral("ACODFORNECEDOR"), 7);
    f->edtFabricante->setFocus();
    QTest::keyClick(f->edtFabricante, Qt::Key_F3);
    EXPECT_EQ(f->lblNomeFabricante->text(), QStringLiteral("VOLKSWAGEN CAMINHÕES"));
    EXPECT_TRUE(f->isMaximized());
    f->showNormal();  // the test screen's size is no station's
    FotografarWidget(*f, QStringLiteral("fmCadVeiculos_Tipos"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    Executar(QStringLiteral("insert into veiculos_tipos (id, adescricao) values (2, 'CARRETA')"));
    QList<int> listados;
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaVeiculos_Tipos::CampoFabricante, QString(), QStringLiteral("ID"),
                                  1, &listados);
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaVeiculos_Tipos::Pesquisar(dados));
    EXPECT_EQ(listados, QList<int>{1});
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("CAMINHÃO"));
}

// The go-to-record request: -1 answers false, an unknown id false, a type's
// id true with the id shown; an unknown code typed warns and keeps the focus.
TEST_F(TfrmCadFrotaTest, TipoIrParaRegistroECodigoInexistente) {
    auto* f = Abrir<TfrmCadVeiculos_Tipos>();
    const struct {
        int Id;
        bool Encontrado;
        const char* Codigo;
    } casos[] = {{-1, false, ""}, {99, false, ""}, {1, true, "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        f->edtCodigo->SetText(QString());
        TEventoIrParaRegistro pedido(c.Id);
        QCoreApplication::sendEvent(f, &pedido);
        EXPECT_EQ(pedido.Encontrado, c.Encontrado);
        EXPECT_EQ(f->edtCodigo->Text(), QLatin1String(c.Codigo));
    }
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("CAMINHÃO"));
    Digitar(f->edtCodigo, QStringLiteral("77"));
    EXPECT_EQ(Mensagem(), QStringLiteral("Veículo não cadastrado"));
    EXPECT_TRUE(f->edtCodigo->hasFocus());
}

// Without the delete right of MOTORISTAS the deletion is not offered and,
// run anyway, asks nothing; without the query right the search stops at
// "Acesso negado".
TEST_F(TfrmCadFrotaTest, MotoristaSemDireitoRecusadoAntesDaPergunta) {
    GravarDireitos(10, "TTTFFT", QStringLiteral("MOTORISTAS"));
    Logar(10);
    auto* f = Abrir<TfrmCadMotoristas>();
    Digitar(f->edtCodigo, QStringLiteral("1"));
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
    ASSERT_TRUE(f->Motoristas()->FindByKey(1));
    f->AtualizarAcoes();
    EXPECT_FALSE(f->actDataSetDelete->Enabled());
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Mensagem(), QString());
    f->spdFind->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from motoristas where id = 1")), QStringLiteral("1"));
}

}  // namespace
