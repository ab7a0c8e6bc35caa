#include "dmBancos.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <Variants.h>

TBancos* Bancos = nullptr;

TBancos::TBancos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from bancos"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("BANCOS");
    // The promissory-note positions are read here, never written.
    DefinirAtualizacao(
        IBUpdateSQL1, QStringLiteral("BANCOS"),
        QStringLiteral("ACODBANCO ADIGITOBANCO ADESCRICAO ACODEMPRESA "
                       "BANCO_CEDENTE AGENCIA_CEDENTE AGENCIA_DIGITO_CEDENTE CONTA_CEDENTE CONTA_DIGITO_CEDENTE "
                       "CODIGO_CEDENTE CODIGO_DIGITO_CEDENTE CONVENIO_CEDENTE CARTEIRA ESPECIE AESPDOCUMENTO "
                       "NOSSO_NUMERO QTDE_DIGITOS_NOSSO_NUMERO SEU_NUMERO USO_BANCO "
                       "ALOCALPAGTOBLOQ AINSTBLOQ1 AINSTBLOQ2 AMSGPROTESTO AOUTRAMSG1 AOUTRAMSG2 AOUTRAMSG3 "
                       "SLINDATACHEQ SCOLDIACHEQ SCOLMESCHEQ SCOLANOCHEQ SFORMATOANOCHEQ SCOLCIDADECHEQ "
                       "SLINVALORCHEQ SCOLVALORCHEQ SLINEXTENSOCHEQ SCOLEXTENSOCHEQ SLINNOMINALCHEQ SCOLNOMINALCHEQ "
                       "SCOMPVERTCHEQ "
                       "SLINDOCBLOQ SCOLDOCBLOQ SLINVENCBLOQ SCOLVENCBLOQ SLINVALORBLOQ SCOLVALORBLOQ "
                       "SLINDATADOCBLOQ SCOLDATADOCBLOQ SLINESPDOCBLOQ SCOLESPDOCBLOQ SLINACEITEBLOQ SCOLACEITEBLOQ "
                       "SLINLOCALBLOQ SCOLLOCALBLOQ SLINSACADO SCOLSACADO SLINOBSERVACOES SCOLOBSERVACOES "
                       "SCOMPVERTBLOQ")
            .split(u' '),
        QStringLiteral("ACODBANCO"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
}

TBancos::~TBancos() { qryDados.OnNewRecord = nullptr; }

// The code is bound, never pasted into the statement.
bool TBancos::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("acodbanco"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TBancos::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcao);
    return AbrirTodos(QString());
}

bool TBancos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("bancos"), QStringLiteral("acodbanco"), VarToStr(Key));
}

QString TBancos::GetDescricao() { return FieldByName(QStringLiteral("ADESCRICAO")).AsString(); }

int TBancos::Posicao(const char* Coluna) { return FieldByName(QString::fromLatin1(Coluna)).AsInteger(); }

int TBancos::GetColDocBloq() { return Posicao("SColDocBloq"); }
int TBancos::GetLinDocBloq() { return Posicao("SLinDocBloq"); }
int TBancos::GetColVencBloq() { return Posicao("SColVencBloq"); }
int TBancos::GetLinVencBloq() { return Posicao("SLinVencBloq"); }
int TBancos::GetColValorBloq() { return Posicao("SColValorBloq"); }
int TBancos::GetLinValorBloq() { return Posicao("SLinValorBloq"); }
int TBancos::GetColDataExtenso1Prom() { return Posicao("Col_data_extenso_1_prom"); }
int TBancos::GetLinDataExtenso1Prom() { return Posicao("Lin_data_extenso_1_prom"); }
int TBancos::GetColDataExtenso2Prom() { return Posicao("Col_data_extenso_2_prom"); }
int TBancos::GetLinDataExtenso2Prom() { return Posicao("Lin_data_extenso_2_prom"); }
int TBancos::GetColNomeEmpresaProm() { return Posicao("Col_nome_empresa_prom"); }
int TBancos::GetLinNomeEmpresaProm() { return Posicao("Lin_nome_empresa_prom"); }
int TBancos::GetColEmpresaCNPJProm() { return Posicao("Col_empresa_cnpj_prom"); }
int TBancos::GetLinEmpresaCNPJProm() { return Posicao("Lin_empresa_cnpj_prom"); }
int TBancos::GetColValorExtenso1Prom() { return Posicao("Col_valorextenso_1_prom"); }
int TBancos::GetLinValorExtenso1Prom() { return Posicao("Lin_valorextenso_1_prom"); }
int TBancos::GetColJurosProm() { return Posicao("Col_juros_prom"); }
int TBancos::GetLinJurosProm() { return Posicao("Lin_juros_prom"); }
int TBancos::GetColMultaProm() { return Posicao("Col_multa_prom"); }
int TBancos::GetLinMultaProm() { return Posicao("Lin_multa_prom"); }
int TBancos::GetColLocalPgtoProm() { return Posicao("Col_localpgto_prom"); }
int TBancos::GetLinLocalPgtoProm() { return Posicao("Lin_localpgto_prom"); }
int TBancos::GetColNomeClienteProm() { return Posicao("Col_nomecliente_prom"); }
int TBancos::GetLinNomeClienteProm() { return Posicao("Lin_nomecliente_prom"); }
int TBancos::GetColCPFCNPJProm() { return Posicao("col_cpf_cnpj_prom"); }
int TBancos::GetLinCPFCNPJProm() { return Posicao("lin_cpf_cnpj_prom"); }
int TBancos::GetColEndereco1Prom() { return Posicao("Col_Endereco_1_prom"); }
int TBancos::GetLinEndereco1Prom() { return Posicao("Lin_Endereco_1_prom"); }
int TBancos::GetColObserv1Prom() { return Posicao("Col_Observ_1_prom"); }
int TBancos::GetLinObserv1Prom() { return Posicao("Lin_Observ_1_prom"); }
int TBancos::GetColObserv2Prom() { return Posicao("Col_Observ_2_prom"); }
int TBancos::GetLinObserv2Prom() { return Posicao("Lin_Observ_2_prom"); }
int TBancos::GetColObserv3Prom() { return Posicao("Col_Observ_3_prom"); }
int TBancos::GetLinObserv3Prom() { return Posicao("Lin_Observ_3_prom"); }

void TBancos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}
