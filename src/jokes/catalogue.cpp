#include "jokes/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace quipola::jokes {
namespace {

// Each joke is {set-up row 1, set-up row 2, first punch line, second punch line}. Row 1 prints
// above row 2 in the joke box, so a set-up that runs on fills both rows and one that stands in
// row 2 alone shows under a blank line.

// My mother-in-law is fat.
constexpr std::array<Joke, 12> kFatmil = {{
    {"My mother-in-law is so fat...", "", "at our wedding, she sat on both sides of the aisle.",
     ""},
    {"She bought one of those bathroom scales that talks to you...", "",
     "It said ''Please hold. Your weight is important to us.''", ""},
    {},  // 2: no joke under this number; jokeAt answers nothing.
    {"She leaned against our piano at Christmas...", "", "Now it only plays the low notes.", ""},
    {"Her doctor told her to start counting calories...", "",
     "She's past a million, and she hasn't finished breakfast.", ""},
    {"She sat down on the merry-go-round at the fair...", "",
     "and the whole fairground started going around instead.", ""},
    {"She went to that new all-you-can-eat buffet on its opening day...", "",
     "Now her picture's on their wall, under ''Our Biggest Loss.''", ""},
    {"At the zoo...", "", "Elephants were throwing peanuts at her.", ""},
    {"She sat in front of me at the movies last night.", "",
     "I had to wait for it to come out on TV.", ""},
    {"She squeezed into the elevator at the shopping mall...", "",
     "and the elevator took the stairs.", ""},
    {"She took a cruise last summer.", "",
     "Every time she got off at a port, the ship rose two feet.", ""},
    {"She bought a treadmill to get in shape, and after one workout...", "",
     "the treadmill joined a gym so it could be strong enough for her.", ""},
}};

// My mother-in-law is ugly.
constexpr std::array<Joke, 10> kUglymil = {{
    {"My mother-in-law is so ugly...", "", "the ghosts in her attic keep a nightlight on.", ""},
    {"She went to the beauty parlor for a complete makeover...", "",
     "They sent her to a contractor for an estimate.", ""},
    {"She entered her poodle in an ugly dog contest...", "", "The poodle came in second.", ""},
    {"The dating service matched her with a pen pal in prison.", "",
     "He wrote back: ''Can I get a longer sentence?''", ""},
    {"She planted sunflowers all across the front of her house, and", "by the middle of July...",
     "every one of them was facing the other way.", "Now they all grow in the neighbor's yard."},
    {"She had her picture taken at a studio downtown, and when the",
     "photographer showed her the proofs...", "he said ''Do you want these framed or buried?''",
     ""},
    {"She went to a palm reader at the fair, and after one look",
     "at her face the palm reader said...", "''Please, dear, let's stick to the hand.''", ""},
    {"She went to the pet store to pick out a goldfish...", "",
     "and it jumped into the cat's dish instead.", ""},
    {"When she walks her dog around the neighborhood...", "",
     "the dog wears sunglasses and a fake mustache.", ""},
    {"A mugger jumped out at her in the park last night.", "", "He handed her his wallet and ran.",
     ""},
}};

// My mother-in-law is a real character.
constexpr std::array<Joke, 8> kGeneralmil = {{
    {"My mother-in-law gave us a set of towels for our anniversary.", "",
     "They're embroidered HERS and HERS.", ""},
    {"She lends me money at ten percent interest, and when I", "complain about it...",
     "she raises it to twelve, for the aggravation.", ""},
    {"She told me she'd leave us everything in her will, and I was so",
     "touched I went and read it...", "It's a list of everything I did wrong, in two volumes.", ""},
    {"She talks so much...", "", "her parrot took a vow of silence.", ""},
    {"She's so nosy...", "", "she knew I got a raise before my boss did.", ""},
    {"She gave me a birthday card this year, and it said", "''Happy 60th birthday, Harold''...",
     "I'm forty-two, and my name isn't Harold.", ""},
    {"She holds a grudge like nobody else...", "",
     "She won't speak to a weatherman who was wrong in 1974.", ""},
    {"She loves to tell me how to raise my kids...", "",
     "The only child she ever raised is my wife. I rest my case.", ""},
}};

// My wife is a problem.
constexpr std::array<Joke, 10> kWifeprob = {{
    {"My wife and I went to a marriage counselor...", "",
     "She brought a lawyer and a list of my faults. I brought gum.", ""},
    {"My wife is never wrong...", "", "Last Tuesday she was, so now we skip Tuesdays.", ""},
    {"My wife went to a fortune teller...", "", "and got her money back. She did all the talking.",
     ""},
    {"My wife gave me the remote control for my birthday.", "",
     "Not the batteries. Just the remote.", ""},
    {"My wife made me promise to always tell her the truth, so when",
     "she asked about her new haircut...",
     "I told her. I've been sleeping in the garage since Tuesday.", ""},
    {"My wife can't keep a secret...", "",
     "She told me about my surprise party, then made me rehearse.", ""},
    {"My wife always has to have the last word...", "",
     "Last night she won an argument in her sleep. I was awake.", ""},
    {"My wife bought me a new suit for our anniversary.", "", "It matches her purse.", ""},
    {"My wife is a terrible back-seat driver...", "",
     "She does it from the porch while I'm mowing the lawn.", ""},
    {"My wife talks on the phone so long...", "", "our phone bill comes with a table of contents.",
     ""},
}};

// My wife is a bad cook.
constexpr std::array<Joke, 10> kWifecook = {{
    {"My wife is such a bad cook...", "", "our kids take second helpings at the school cafeteria.",
     ""},
    {"Her cooking is so bad...", "", "her cookbook asked to have its name taken off.", ""},
    {"She made me chicken soup when I had the flu...", "",
     "I got better in a day so I wouldn't have to finish it.", ""},
    {"She baked a meatloaf for her bridge club...", "", "Now it's a solitaire club.", ""},
    {"She invited the neighbors over for dinner...", "",
     "The next week they put their house up for sale.", ""},
    {"She got a microwave oven for Christmas.", "", "Now she can ruin dinner in four minutes.", ""},
    {"She brought her potato salad to the church picnic, and the", "minister tasted a spoonful...",
     "He said grace a second time, louder.", ""},
    {"She took a cooking class at night school...", "",
     "She got an A for promising never to come back.", ""},
    {"I asked for breakfast in bed this morning...", "",
     "She cooked it in the bed. The mattress is well done.", ""},
    {"Her recipe box has a tab up front that says ''Family Favorites.''", "",
     "There's nothing behind it.", ""},
}};

// My wife's grandfather is too old.
constexpr std::array<Joke, 10> kOldfather = {{
    {"My wife's grandfather is so old...", "", "the fish in all his fish stories are extinct.", ""},
    {"He's so old...", "", "in his day the Big Dipper was a teaspoon.", ""},
    {"He's so old...", "", "his knees have a warranty from a blacksmith.", ""},
    {"He's been retired for so long...", "", "his gold watch is a sundial.", ""},
    {"He does the crossword puzzle with a quill pen...", "",
     "He says those ballpoints are just a fad.", ""},
    {"He has outlived three of his doctors...", "", "The fourth one asks him for health tips.", ""},
    {"He finally returned a library book that he borrowed as a boy.", "",
     "He paid the fine in seashells.", ""},
    {"His first car...", "", "came with a spare horse.", ""},
    {"He still remembers his very first birthday party...", "",
     "They lit the candle by rubbing two sticks.", ""},
    {"He's so old...", "", "the first star he wished on has burned out.", ""},
}};

// My kids are dumb.
constexpr std::array<Joke, 19> kDumbkid = {{
    {"", "My son's teacher says he has a one-track mind...",
     "and the train hasn't come through since spring.", ""},
    {"", "My daughter got a flashlight for her birthday...",
     "She leaves it on all day so she can find it again when it's dark.", ""},
    {"My son says he's the fastest reader in his class, so I gave",
     "him a book and said ''Show me''...",
     "He finished it in ten seconds. He read the page numbers.", ""},
    {"My daughter planted a flower in a pot for Mother's Day,",
     "and she waters it every single morning.", "It's plastic. She says it's doing great.", ""},
    {"My son is saving up to buy a calculator...", "", "He doesn't know how much he has so far.",
     ""},
    {"I asked my son to help me put up a shelf, and I handed", "him the hammer and the nails...",
     "He nailed it to the floor, so it wouldn't fall.", ""},
    {"My son wants to be a weatherman, so I told him he'd have to",
     "learn how to read the clouds...", "Now he's mad because the clouds don't have any words.",
     ""},
    {"My son tried to dig a hole to the other side of the world...", "",
     "He gave up when he remembered he doesn't have a passport.", ""},
    {"My daughter had to write a book report.", "", "She reported that it was a book.", ""},
    {"My son asked me for help with his fractions...", "",
     "He wants to know which half is the bigger one.", ""},
    {"The teacher asked my son how many legs a spider has...", "", "He said ''All of them.''", ""},
    {"My son finally learned to tie his own shoes.", "", "Now he can't get them off.", ""},
    {"The coach put my son in the outfield at the baseball game...", "",
     "He caught a fly ball and let it go. Catch and release.", ""},
    {"My son took a multiple-choice test last week...", "",
     "He picked all four answers, to be on the safe side.", ""},
    {"I told my son to clean up his room before supper...", "",
     "He put everything under the bed. Now he can't find the bed.", ""},
    {"My son wanted a bigger allowance, so I told him to mow a few lawns...", "",
     "He mowed six of them and paid the neighbors a dollar apiece.", ""},
    {"My son got on the wrong bus this morning...", "",
     "He says it was the right bus, it just went the wrong way.", ""},
    {"The teacher asked my son why his homework had paw prints on it...", "",
     "He said ''The dog did it, and he got it all wrong.''", ""},
    {"My son took an IQ test last week...", "",
     "They gave him a number, and he went looking for the seat.", ""},
}};

// My kids go to a bad school.
constexpr std::array<Joke, 8> kSchoolkid = {{
    {"My kids go to such a bad school...", "", "the fire drill is their best subject.", ""},
    {"Their school is so bad...", "", "the biology frog is repeating the ninth grade.", ""},
    {"Their school is so broke...", "", "the school bus runs on bake sales.", ""},
    {"I went to a parent-teacher meeting at my son's school,", "and the teacher pulled me aside...",
     "''Please don't tell anybody I work here.''", ""},
    {"The school spent every penny it had on the football team, and now...", "",
     "the math class has to share a number. It's seven.", ""},
    {"My son brought home his report card, and the teacher wrote...", "",
     "''Could be worse.'' Then she crossed it out.", ""},
    {"Their school is so tough...", "", "even the crossing guard needs a crossing guard.", ""},
    {"Their school has a swimming pool.", "", "It's the hallway whenever it rains.", ""},
}};

// My kids drive me nuts.
constexpr std::array<Joke, 4> kGeneralkid = {{
    {"I told my kids ''Go ask your mother''...", "", "She sent them back. The rug's worn thin.",
     ""},
    {"I asked my kids for five minutes of peace and quiet...", "",
     "They gave me three, then sold me the rest.", ""},
    {"My kids leave every light in the house on, day and night...", "",
     "The power company sent us a fruit basket.", ""},
    {"My kids gave me a Father's Day card that reads ''World's Best Dad.''", "",
     "It was left over from Mother's Day.", ""},
}};

// Life with my doctor.
constexpr std::array<Joke, 10> kMydoc = {{
    {"My doctor is so expensive...", "", "he charges extra when he says ''Hmmm.''", ""},
    {"My doctor's handwriting is so bad...", "",
     "the pharmacist gave up and played it on the organ.", ""},
    {"I phoned my doctor at three o'clock in the morning, and told him that", "I couldn't sleep...",
     "He sang me a lullaby and billed me for a concert.", ""},
    {"My doctor is so picky about what he'll treat...", "",
     "he only does left knees. For the right one I go across town.", ""},
    {"My doctor told me to stay off the stairs for a month...", "",
     "So I've been living on the landing since March.", ""},
    {"The nurse said ''The doctor will see you now''...", "",
     "That was last Tuesday. This morning he waved.", ""},
    {"I went for a checkup and told my doctor I feel fine...", "",
     "He said ''Don't worry, we'll find something.''", ""},
    {"My doctor gave me a complete physical, stared at the", "results for an hour, and said...",
     "''I'm going to name it after myself.''", ""},
    {"My doctor said I should get a hobby to keep my mind off", "my troubles...",
     "So I collect his bills. It's the biggest collection in town.", ""},
    {"My doctor put me on a diet and said I could eat anything", "I want, as long as it's green.",
     "So I've been living on mint ice cream and lime sherbet.", ""},
}};

// Life with my car.
constexpr std::array<Joke, 6> kMycar = {{
    {"My car is so old...", "", "the map in the glove box shows dragons.", ""},
    {"My car is so small...", "", "the car wash does it in the sink.", ""},
    {"My car breaks down so often...", "", "the tow truck man sends me valentines.", ""},
    {"I took my car to the mechanic for a tune-up, and...", "",
     "he charged me ten bucks to laugh at it.", ""},
    {"I tried to sell my car last week.", "", "Somebody stole the FOR SALE sign.", ""},
    {"My car is so slow...", "", "I got passed by a parade.", ""},
}};

// My life as a child.
constexpr std::array<Joke, 14> kMechild = {{
    {"When I was a kid, we were so poor...", "", "the tooth fairy left me an IOU.", ""},
    {"We were so poor...", "", "my hand-me-downs came from my little brother.", ""},
    {"I was such a skinny kid...", "", "my mother sewed my pockets shut so I wouldn't fall in.",
     ""},
    {"I was such an ugly baby...", "", "the hospital tried to swap me. The other parents said no.",
     ""},
    {"My mother said no to a dog, so I got a stick instead...", "",
     "It was the only pet on the block that could fetch itself.", ""},
    {"I was so unpopular as a kid...", "",
     "the only one at my party was the man delivering the cake.", ""},
    {"My father was so strict...", "",
     "I had to ask permission to raise my hand to ask permission.", ""},
    {"We had one bathroom for eleven people...", "",
     "You had to take a number, and the numbers ran out.", ""},
    {"At school I was always picked last for the team...", "",
     "One day I was captain, and I still got picked last.", ""},
    {"My grandmother taught me to play checkers.", "",
     "She cheated. She used her teeth as extra pieces.", ""},
    {"The school bus was so crowded when I was a kid...", "",
     "I rode in the driver's lunch box, next to his sandwich.", ""},
    {"My mother cut my hair by putting a bowl on my head...", "",
     "We didn't own a bowl, so she used the mop bucket.", ""},
    {"When I was eight years old I tried out for the school play, and my",
     "teacher watched me audition...", "She made me a tree, and said ''Try not to overdo it.''",
     ""},
    {"My parents weren't very affectionate...", "", "My father shook my hand the day I was born.",
     ""},
}};

// The New York vacation.
constexpr std::array<Joke, 10> kNyvac = {{
    {"I spent a week in New York and, to save money, I stayed at a", "little hotel downtown...",
     "I got a mint on my pillow. The pillow cost extra.", ""},
    {"The rents in New York are so high...", "", "the mice have moved out to the suburbs.", ""},
    {"New York is so expensive...", "", "I asked a man for directions. He sent me a bill.", ""},
    {"New York is so crowded...", "", "I stood in line for a bus and came out married.", ""},
    {"People in New York are in such a hurry...", "", "even the pigeons jaywalk.", ""},
    {"I took a taxi in New York...", "", "The cabbie asked me the way, then yelled at me.", ""},
    {"New Yorkers are so tough...", "", "Lady Liberty holds her torch up out of reach.", ""},
    {"I asked a policeman in New York how to get to the park,", "and he said...",
     "''Follow that man. He just took your wallet.''", ""},
    {"I asked the hotel for a six o'clock wake-up call...", "",
     "The garbage trucks did it for free, at four.", ""},
    {"I said good morning to a man on the subway...", "", "He called a lawyer.", ""},
}};

// The flight was awful.
constexpr std::array<Joke, 10> kNyflt = {{
    {"The flight to New York was so cheap that instead of a movie,",
     "they had in-flight entertainment...",
     "The pilot did card tricks, so nobody was flying the plane.", ""},
    {"The seats were so narrow...", "", "the man next to me and I had to take turns breathing.",
     ""},
    {"The food on the plane was so bad...", "",
     "the pilot wouldn't touch it, and he's paid to take chances.", ""},
    {"Right after takeoff, the pilot came on and said...", "",
     "''Relax, folks, I've been flying for twenty years...''",
     "''...and today I'm going to try it with an airplane.''"},
    {"The flight was so long...", "", "the baby in the next row finished college.", ""},
    {"The plane was so old...", "", "the emergency instructions showed us how to row.", ""},
    {"The airline told me to get to the airport three hours early,", "so I was...",
     "The plane left four hours early.", ""},
    {"We hit so much turbulence...", "", "the drinks served themselves.", ""},
    {"I asked for a window seat.", "",
     "They gave me the middle seat and a picture of a window to hold.", ""},
    {"They gave us one peanut each for the whole flight, and", "when I asked for another one...",
     "the stewardess charged me for the shell.", ""},
}};

// Other places I've seen.
constexpr std::array<Joke, 10> kOthervac = {{
    {"I went to Las Vegas and had a terrible run of luck...", "",
     "I lost forty dollars in the change machine.", ""},
    {"I took the kids to see the Grand Canyon.", "",
     "My son tossed in a penny and wished it'd land.", ""},
    {"I went to see Niagara Falls...", "", "and it was closed for repairs. It had a leak.", ""},
    {"We went to Florida to get some sun, and it rained so hard...", "",
     "the alligators carried umbrellas.", ""},
    {"We went to Alaska in January. It was so cold...", "", "my shadow stayed in the hotel.", ""},
    {"We went to see Old Faithful, the geyser that goes off every", "hour on the dot...",
     "It waited until I went to the restroom.", ""},
    {"We went to see the Leaning Tower of Pisa...", "",
     "My wife spent an hour trying to straighten it.", ""},
    {"We spent a week at a dude ranch...", "", "My horse saw me coming and called in sick.", ""},
    {"I traveled all the way to Egypt to see the pyramids, and the camel", "I rode was so old...",
     "it remembered when they were building them.", ""},
    {"We went camping in the mountains...", "", "The bears ate all of it but my wife's cooking.",
     ""},
}};

// Indexed by Topic, in menu order.
constexpr std::array<std::span<const Joke>, kTopicCount> kTopics = {
    kFatmil,     kUglymil, kGeneralmil, kWifeprob, kWifecook, kOldfather, kDumbkid,  kSchoolkid,
    kGeneralkid, kMydoc,   kMycar,      kMechild,  kNyvac,    kNyflt,     kOthervac,
};

// Owning up to the empty number of fatmil, in the same mood as the topic.
constexpr Joke kMissingJokeStandIn = {
    "Joke number 2 was the best one I had...",
    "but I left it on the table while my mother-in-law was here...",
    "She ate it. And the table.",
    "",
};

// Each line has to fit on one line of its box.
constexpr std::size_t kMaxSetupLength = 69;
constexpr std::size_t kMaxPunchLength = 65;

constexpr bool isPlaceholder(const Joke& joke) {
    return joke.setupRow1.empty() && joke.setupRow2.empty() && joke.punch1.empty() &&
           joke.punch2.empty();
}

constexpr bool isPrintable(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return c >= 32 && c <= 126; });
}

constexpr bool fitsItsBoxes(const Joke& joke) {
    return joke.setupRow1.size() <= kMaxSetupLength && joke.setupRow2.size() <= kMaxSetupLength &&
           joke.punch1.size() <= kMaxPunchLength && joke.punch2.size() <= kMaxPunchLength &&
           isPrintable(joke.setupRow1) && isPrintable(joke.setupRow2) && isPrintable(joke.punch1) &&
           isPrintable(joke.punch2);
}

// Something to set up, a first punch line, and a second one only under a first.
constexpr bool isTellable(const Joke& joke) {
    return fitsItsBoxes(joke) && !(joke.setupRow1.empty() && joke.setupRow2.empty()) &&
           !joke.punch1.empty();
}

constexpr bool allTellable(std::span<const Joke> jokes) {
    return std::ranges::all_of(
        jokes, [](const Joke& joke) { return isPlaceholder(joke) || isTellable(joke); });
}

constexpr std::size_t countJokes() {
    std::size_t count = 0;
    for (const std::span<const Joke> jokes : kTopics) {
        count += static_cast<std::size_t>(
            std::ranges::count_if(jokes, [](const Joke& joke) { return !isPlaceholder(joke); }));
    }
    return count;
}

static_assert(std::ranges::all_of(kTopics, allTellable));
static_assert(countJokes() == 150, "the About screen announces 150 jokes");
static_assert(isPlaceholder(kFatmil[2]));
static_assert(isTellable(kMissingJokeStandIn) && kMissingJokeStandIn.punch2.empty());

std::span<const Joke> jokesOf(Topic topic) {
    return kTopics[static_cast<std::size_t>(topic)];
}

}  // namespace

int topNumber(Topic topic) {
    return static_cast<int>(jokesOf(topic).size()) - 1;
}

std::optional<Joke> jokeAt(Topic topic, int number) {
    const std::span<const Joke> jokes = jokesOf(topic);
    if (number < 0 || number > topNumber(topic)) {
        return std::nullopt;
    }
    const Joke& joke = jokes[static_cast<std::size_t>(number)];
    if (isPlaceholder(joke)) {
        return std::nullopt;
    }
    return joke;
}

Joke missingJokeStandIn() {
    return kMissingJokeStandIn;
}

}  // namespace quipola::jokes
