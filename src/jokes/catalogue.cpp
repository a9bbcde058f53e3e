/*
 * Holds one constant table of jokes per topic and answers lookups by topic and number. kTopics
 * turns a Topic into its table as a span. jokesOf indexes it, topNumber gives the last valid
 * number, and jokeAt checks the range and filters out the empty entry. The static_asserts check at
 * compile time that every entry is either empty or fits its boxes, that the tables hold 150 jokes,
 * and where the empty entry sits, so an edit that breaks one of these stops the build.
 * missingJokeStandIn hands out one extra joke that is kept outside the tables and the count.
 */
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
    {"She bought one of those bathroom scales that talk to you...", "",
     "It said ''Please hold. Your weight is important to us.''", ""},
    {},  // 2: no joke under this number; jokeAt answers nothing.
    {"She played hide-and-seek with the kids and hid behind our oak...", "",
     "It took them an hour to find the tree.", ""},
    {"We sent her on a cruise to Alaska for her seventieth birthday...", "",
     "Each night at dinner, the captain told her which side to sit on.", ""},
    {"She walked into the drive-in movie last Saturday night...", "",
     "They made her park in the back.", ""},
    {"She went to that new all-you-can-eat buffet on its opening day...", "",
     "Now her picture's on their wall, under ''Our Biggest Loss.''", ""},
    {"At the zoo...", "", "Elephants were throwing peanuts at her.", ""},
    {"Her doctor told her to eat only what she could hold in one hand.", "",
     "Now she eats off a snow shovel.", ""},
    {"She sat on my lap for one picture at our wedding...", "", "I used to be six foot two.", ""},
    {"She gave up dessert for Lent this year.", "",
     "The bakery on our corner had to lay off two men.", ""},
    {"She asked me to zip up the back of her dress...", "", "Halfway up, I stopped for a sandwich.",
     ""},
}};

// My mother-in-law is ugly.
constexpr std::array<Joke, 10> kUglymil = {{
    {"My mother-in-law is so ugly...", "", "the ghosts in her attic keep a nightlight on.", ""},
    {"At her wedding, my father-in-law lifted her veil...", "",
     "The best man handed him a thicker one.", ""},
    {"She entered her poodle in an ugly dog contest...", "", "The poodle came in second.", ""},
    {"The dating service matched her with a pen pal in prison.", "",
     "He wrote back: ''Can I get a longer sentence?''", ""},
    {"She paid an artist to paint her portrait for the living room,",
     "and after three sittings he finally showed it to her...", "It was a bowl of fruit...",
     "...and she's never looked better."},
    {"She went to the motor vehicle office to renew her license,",
     "and asked them to take her picture over...", "The clerk said ''That was the retouched one.''",
     ""},
    {"She told me that when she was young, she worked as a model,",
     "and when I asked what she used to model for...", "She said ''Gargoyles, mostly.''", ""},
    {"I tried to pay her a compliment on her looks...", "",
     "After ten minutes I said ''Nice purse.''", ""},
    {"They say she has a face that could stop a clock...", "",
     "We bring her along whenever we park at a meter.", ""},
    {"A mugger jumped out at her in the park last night.", "", "He handed her his wallet and ran.",
     ""},
}};

// My mother-in-law is a real character.
constexpr std::array<Joke, 8> kGeneralmil = {{
    {"My mother-in-law gave us a family portrait for our anniversary.", "",
     "I'm not in it. She had the artist paint a lamp over me.", ""},
    {"She calls us every night at nine o'clock on the dot,",
     "and the one night we let the phone ring...",
     "A policeman came to the door: ''Call your mother.''", ""},
    {"She came to stay with us for a long weekend, back in September,",
     "and yesterday I asked her when she's going home...",
     "She showed me her driver's license. It has our address.", ""},
    {"She finally paid me a compliment at Thanksgiving dinner...", "",
     "She said I carve almost as well as her first son-in-law.", ""},
    {"She's so nosy...", "", "when my wife and I whisper, she answers.", ""},
    {"She tells everybody at church she loves me like her own son,",
     "and I was touched, until I asked about her son...",
     "He's in Canada now, under a different name.", ""},
    {"She gave us a beautiful toaster for Christmas...", "", "It's ours. She borrowed it in June.",
     ""},
    {"She swore she'd never interfere in our marriage...", "",
     "She promised me that on our honeymoon, from the back seat.", ""},
}};

// My wife is a problem.
constexpr std::array<Joke, 10> kWifeprob = {{
    {"My wife takes so long to get ready...", "",
     "We left for her sister's wedding and made it to the divorce.", ""},
    {"My wife is never wrong...", "", "Last Tuesday she was, so now we skip Tuesdays.", ""},
    {"My wife went to a fortune teller...", "", "and got her money back. She did all the talking.",
     ""},
    {"My wife said I could pick the restaurant for our anniversary.", "",
     "She's still deciding which one I picked.", ""},
    {"My wife asked me to hang a picture over the sofa in the den,",
     "so I measured twice and put it right where she pointed...",
     "Now she wants the wall moved over a little.", ""},
    {"My wife has a perfect memory...", "",
     "She remembers every mistake I've made, and two I'm about to.", ""},
    {"My wife always has to have the last word...", "",
     "Last night she won an argument in her sleep. I was awake.", ""},
    {"My wife and I have separate bathrooms now.", "", "Mine's at the gas station on Route 9.", ""},
    {"My wife is so fussy about the furniture...", "", "She puts a coaster under my elbows.", ""},
    {"My wife says I never surprise her anymore...", "",
     "So I washed the dishes. She took my temperature.", ""},
}};

// My wife is a bad cook.
constexpr std::array<Joke, 10> kWifecook = {{
    {"My wife is such a bad cook...", "", "I eat in the car, in the driveway, before I go in.", ""},
    {"She learned everything she knows about cooking from her mother...", "",
     "My father-in-law has eaten at the diner since 1962.", ""},
    {"She gave the mailman a slice of her fruitcake at Christmas...", "",
     "Now we pick up our mail at the post office.", ""},
    {"She baked a meatloaf for her bridge club...", "", "Now it's a solitaire club.", ""},
    {"For our anniversary she cooked me my favorite meal...", "", "It isn't anymore.", ""},
    {"She's served us the same tuna casserole every Friday since 1985.", "",
     "We're about halfway through it.", ""},
    {"She brought her potato salad to the church picnic,", "and the minister tasted a spoonful...",
     "He said grace a second time, louder.", ""},
    {"I told her that her stew tastes just like my mother's...", "",
     "She was thrilled. My mother hasn't spoken to me since.", ""},
    {"She cooks from the recipes Grandma kept in the family Bible...", "",
     "Every one of them was tucked in with the plagues.", ""},
    {"My sister-in-law gave her an apron that says ''Kiss the Cook.''", "",
     "It's the safest thing on the menu.", ""},
}};

// My wife's grandfather is too old.
constexpr std::array<Joke, 10> kOldfather = {{
    {"My wife's grandfather is so old...", "", "the fish in all his fish stories are extinct.", ""},
    {"He's so old...", "", "his pension check has a note: ''Still?''", ""},
    {"He's so old...", "", "he has a pet rock he raised from a pebble.", ""},
    {"He's been retired for so long...", "", "his gold watch is a sundial.", ""},
    {"He does the crossword puzzle with a quill pen...", "",
     "He says those ballpoints are just a fad.", ""},
    {"He went to his high school reunion last month...", "", "They got him a table for one.", ""},
    {"He finally returned a library book that he borrowed as a boy.", "",
     "They named the new wing after him.", ""},
    {"His first car...", "", "came with a spare horse.", ""},
    {"He gets up every morning at five o'clock...", "", "He's usually all the way up by noon.", ""},
    {"He's so old...", "", "he needs a rest in the middle of his nap.", ""},
}};

// My kids are dumb.
constexpr std::array<Joke, 19> kDumbkid = {{
    {"", "My son's teacher says he has a one-track mind...",
     "and the train hasn't come through since spring.", ""},
    {"", "My son got the ten-speed bike he wanted for Christmas...",
     "He only uses five. He's keeping the other five for good.", ""},
    {"My son says he's the fastest reader in his class,",
     "so I gave him a book and said ''Show me''...",
     "He finished it in ten seconds. He read the page numbers.", ""},
    {"My son did his science project on whether plants need water,",
     "so he stopped watering the fern in his bedroom.",
     "He's on his fourth fern now, and he still isn't sure.", ""},
    {"My son is saving up to buy a calculator...", "", "He doesn't know how much he has so far.",
     ""},
    {"My son built his first snowman in the front yard,",
     "and gave it my good hat, my scarf and my pipe...",
     "Then he brought it in to sit by the fire.", ""},
    {"My son offered to wash my car for five dollars,",
     "and he scrubbed away at it all Saturday afternoon...",
     "He did the inside too. With the hose.", ""},
    {"My son can finally count all the way to ten...", "",
     "He says after that comes ''Ready or not, here I come!''", ""},
    {"My son is learning to tell time.", "", "So far, he can do light and dark.", ""},
    {"My son finally learned to tie his own shoes...", "", "To each other.", ""},
    {"The teacher told my son to write his report in his own words...", "",
     "So he made up six new ones.", ""},
    {"My son has practiced the piano every day since Christmas.", "",
     "Next week, we're going to open the lid.", ""},
    {"My son got lost at the shopping mall on Saturday...", "",
     "He went to the Lost and Found to see if anyone had turned him in.", ""},
    {"My daughter is so proud of her new library card...", "", "She's read it four times.", ""},
    {"My son saved up his allowance for a whole year to buy a piggy bank...", "",
     "Now he has nothing to put in it.", ""},
    {"I told my son if he keeps making that face, it'll freeze like that...", "",
     "So now he only makes faces in July.", ""},
    {"My son lost a tooth and found a quarter under his pillow...", "",
     "That night he tried it with Grandpa's.", ""},
    {"My son wanted to stay up and see the New Year come in...", "",
     "He left the porch light on for it.", ""},
    {"I asked my son to take a message if anybody called...", "", "He wrote down ''Ring ring.''",
     ""},
}};

// My kids go to a bad school.
constexpr std::array<Joke, 8> kSchoolkid = {{
    {"My kids go to such a bad school...", "", "the truant officer is looking for the principal.",
     ""},
    {"Their school spelling bee went on for three hours this year...", "",
     "Nobody could get past dog.", ""},
    {"Their school is so broke...", "", "the library has one book, and it's overdue.", ""},
    {"I went to the parent-teacher night at my son's school last week,",
     "and his teacher took me aside for a private word...",
     "She asked if she could copy off my son.", ""},
    {"The school spent every penny it had on the football team, and now...", "",
     "the math class has to share a number. It's seven.", ""},
    {"They had a fire drill at their school last week...", "",
     "Three of the teachers never came back.", ""},
    {"Their football team is so bad...", "", "at halftime, the band plays taps.", ""},
    {"My son's teacher has been out sick since September.", "",
     "Last week, the substitute got tenure.", ""},
}};

// My kids drive me nuts.
constexpr std::array<Joke, 4> kGeneralkid = {{
    {"My father always told me to wait till I had kids of my own...", "",
     "Now he comes over every Sunday to watch.", ""},
    {"I asked my kids for five minutes of peace and quiet...", "",
     "They gave me three, then sold me the rest.", ""},
    {"My kids leave every light in the house on, day and night...", "",
     "Ships on Lake Erie steer by our bathroom.", ""},
    {"Every time my kids ask me for money, I say it doesn't grow on trees.", "",
     "So they planted my wallet.", ""},
}};

// Life with my doctor.
constexpr std::array<Joke, 10> kMydoc = {{
    {"My doctor is so expensive...", "", "he charges extra when he says ''Hmmm.''", ""},
    {"My doctor just got back from two weeks in Hawaii...", "",
     "I hope he had a good time. It was my gallbladder.", ""},
    {"My doctor finally agreed to make a house call when I was sick in bed,",
     "and he spent an hour going over everything very carefully...",
     "Then he made an offer on the house.", ""},
    {"My doctor asked me how I've been sleeping...", "", "I told him mostly in his waiting room.",
     ""},
    {"My doctor told me to avoid anything that upsets me...", "",
     "I had him put it in writing and mail it to my mother-in-law.", ""},
    {"The nurse said ''The doctor will see you now''...", "",
     "That was last Tuesday. This morning he waved.", ""},
    {"I went for a checkup and told my doctor I feel fine...", "",
     "He said ''Don't worry, we'll find something.''", ""},
    {"My doctor took one look at my X-rays and called in two more doctors,",
     "and they stood in the corner whispering for a long time...",
     "Then they sent for a priest, a rabbi and a plumber.", ""},
    {"My doctor put me on a strict diet: no salt, no sugar, no butter,",
     "no red meat, no bread, no cake and nothing fried...",
     "I asked what's left. He said water, but not too much.", ""},
    {"My doctor asked me if anyone in my family ever had heart trouble.",
     "I told him only my mother-in-law.", "She hasn't got one.", ""},
}};

// Life with my car.
constexpr std::array<Joke, 6> kMycar = {{
    {"My car is so old...", "", "the map in the glove box shows dragons.", ""},
    {"My car burns so much gas...", "", "the gas gauge has a second hand.", ""},
    {"My car breaks down so often...", "", "the tow truck man sends me valentines.", ""},
    {"I took my car to the mechanic for a tune-up, and...", "",
     "he gave me a moment alone with it.", ""},
    {"I tried to sell my car last week.", "", "Somebody stole the FOR SALE sign.", ""},
    {"My car is so slow...", "", "the speedometer tops out at EVENTUALLY.", ""},
}};

// My life as a child.
constexpr std::array<Joke, 14> kMechild = {{
    {"When I was a kid, we were so poor...", "", "my imaginary friend had to pay rent.", ""},
    {"I was the youngest of eight kids...", "",
     "I didn't have my own toothbrush. I had a time slot.", ""},
    {"I was such a skinny kid...", "", "at the beach, Dad stuck me in the sand to hang towels on.",
     ""},
    {"I was such an ugly baby...", "", "the hospital tried to swap me. The other parents said no.",
     ""},
    {"We moved so often when I was a kid...", "", "my mother packed me in a box marked MISC.", ""},
    {"My mother was so overprotective...", "", "she put training wheels on my rocking horse.", ""},
    {"My father taught me the value of a dollar...", "",
     "He borrowed my allowance, just to show me how fast it goes.", ""},
    {"The school bully took my lunch money every day...", "",
     "By the eighth grade, we were on a payment plan.", ""},
    {"At school I was always picked last for the team...", "",
     "One day I was captain, and I still got picked last.", ""},
    {"My grandmother taught me to play cards.", "", "I still owe her forty dollars and my bicycle.",
     ""},
    {"I ran away from home when I was nine...", "", "By suppertime, they'd had a yard sale.", ""},
    {"I was a late bloomer...", "", "My voice cracked on ''I do.''", ""},
    {"When I was eight years old, I tried out for the school's big play,",
     "and my teacher watched me audition...",
     "She made me a tree, and said ''Try not to overdo it.''", ""},
    {"My parents weren't very affectionate...", "", "My father shook my hand the day I was born.",
     ""},
}};

// The New York vacation.
constexpr std::array<Joke, 10> kNyvac = {{
    {"I spent a week in New York last May, and to save some money,",
     "I stayed at a little hotel downtown...", "Room service was the guy in the next bed.", ""},
    {"The rents in New York are so high...", "",
     "my cousin rents a closet and sublets the shelves.", ""},
    {"New York is so noisy...", "", "even the mimes have to shout.", ""},
    {"The subway in New York is so crowded...", "", "my feet didn't touch the floor till Brooklyn.",
     ""},
    {"People in New York are in such a hurry...", "",
     "I wished a man a nice day. He said ''Shorter.''", ""},
    {"I took a taxi from the airport to my hotel...", "",
     "He took the long way. We stopped at his mother's.", ""},
    {"I tried to get tickets to a big Broadway show...", "",
     "The last seat was behind a pillar in Hoboken.", ""},
    {"I asked a policeman in New York how to get to the park,", "and he said...",
     "''Follow that man. He just took your wallet.''", ""},
    {"The walls in my hotel room were so thin...", "",
     "my neighbor asked me to keep my thinking down.", ""},
    {"At a famous deli, I told the waiter I wanted pastrami...", "",
     "He brought me brisket. He said I'd thank him.", ""},
}};

// The flight was awful.
constexpr std::array<Joke, 10> kNyflt = {{
    {"The airline lost my suitcase somewhere over Pittsburgh,",
     "and a week later, I finally heard from it...",
     "A postcard from Hawaii. It's having a wonderful time.", ""},
    {"The seats were so narrow...", "", "when I crossed my legs, I crossed his, too.", ""},
    {"The food on the plane was so bad...", "",
     "the pilot wouldn't touch it, and he's paid to take chances.", ""},
    {"Right after takeoff, the pilot came on and said...", "",
     "''Relax, folks, I've been flying for twenty years...''",
     "''...and today I'm going to try it with an airplane.''"},
    {"The airline was so cheap...", "", "the in-flight movie was a flip book.", ""},
    {"The plane was so old...", "", "the emergency instructions showed us how to row.", ""},
    {"The airline promised me a seat with plenty of extra legroom,",
     "so I paid forty dollars more and got on board...",
     "They put me in the aisle. Not the aisle seat. The aisle.", ""},
    {"We sat on the runway for so long...", "", "the plane got a parking ticket.", ""},
    {"The stewardess asked if I wanted to upgrade to first class.", "",
     "I paid fifty dollars, and she moved the curtain behind my seat.", ""},
    {"I asked the stewardess for something to read on the flight,",
     "so she handed me the safety card...", "I couldn't put it down. Terrible ending, though.", ""},
}};

// Other places I've seen.
constexpr std::array<Joke, 10> kOthervac = {{
    {"I went to Las Vegas and had a terrible run of luck...", "",
     "I lost eleven dollars in the change machine.", ""},
    {"We drove two thousand miles to see the Grand Canyon.", "",
     "The kids asked what else it does.", ""},
    {"We went to see Niagara Falls...", "", "My mother-in-law cried more at our wedding.", ""},
    {"We took a cruise to Bermuda for our anniversary...", "",
     "I was seasick before they untied the boat.", ""},
    {"In Mexico, everybody warned me not to drink the water...", "",
     "I brushed with tequila. Great trip, I'm told.", ""},
    {"In Rome we found the fountain where you throw in a coin,",
     "because they say that means you'll come back one day...",
     "My wife threw one in. I went in after it.", ""},
    {"We went to Ireland to look up my wife's long-lost relatives...", "",
     "We found them. They pretended nobody was home.", ""},
    {"The guards at the palace in London never move and never talk...", "",
     "My wife said ''Finally, a man who listens.''", ""},
    {"We spent a week at a ski resort in Vermont, my first time on skis,",
     "and I made it all the way down the mountain in four minutes...",
     "The skis made it down in two.", ""},
    {"The kids waited two hours at Disneyland to meet a mouse...", "",
     "At home we have three, and no line.", ""},
}};

// Indexed by Topic, in menu order.
constexpr std::array<std::span<const Joke>, kTopicCount> kTopics = {
    kFatmil,     kUglymil, kGeneralmil, kWifeprob, kWifecook, kOldfather, kDumbkid,  kSchoolkid,
    kGeneralkid, kMydoc,   kMycar,      kMechild,  kNyvac,    kNyflt,     kOthervac,
};

// Told in place of the empty number of fatmil: one more joke on the same topic.
constexpr Joke kMissingJokeStandIn = {
    "Last Sunday she sat between my wife and me on the couch,",
    "and the three of us watched the ball game together...",
    "At halftime, my wife phoned to ask how I was.",
    "",
};

// Each line has to fit on one line of its box.
constexpr std::size_t kMaxSetupLength = 69;
// The punch-line limit is four characters below the set-up limit, and fitsItsBoxes checks each
// field against its own limit. A 66-character set-up row passes, but a 66-character punch line
// fails the static_assert that checks the tables.
constexpr std::size_t kMaxPunchLength = 65;

// Only an entry written as {} counts, because value-initialised string_views are all empty. An
// entry with just some fields empty is not a placeholder and must pass isTellable.
constexpr bool isPlaceholder(const Joke& joke) {
    return joke.setupRow1.empty() && joke.setupRow2.empty() && joke.punch1.empty() &&
           joke.punch2.empty();
}

// Accepts only characters 32 to 126, so a tab, CR or LF cannot get into a joke line; the display
// would treat those as moves or breaks. Where char is signed, bytes above 127 are negative and
// also fail. An empty line passes.
constexpr bool isPrintable(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return c >= 32 && c <= 126; });
}

// Each of the four fields is checked for both length and printable characters, so an empty row
// fits. Whether a row may be empty is decided in isTellable.
constexpr bool fitsItsBoxes(const Joke& joke) {
    return joke.setupRow1.size() <= kMaxSetupLength && joke.setupRow2.size() <= kMaxSetupLength &&
           joke.punch1.size() <= kMaxPunchLength && joke.punch2.size() <= kMaxPunchLength &&
           isPrintable(joke.setupRow1) && isPrintable(joke.setupRow2) && isPrintable(joke.punch1) &&
           isPrintable(joke.punch2);
}

// Something to set up, a first punch line, and a second one only under a first.
constexpr bool isTellable(const Joke& joke) {
    // A joke needs a set-up in at least one row and a first punch line. punch2 is not checked
    // against punch1, but a second line can only follow a first because punch1 must be non-empty.
    // For example, {"", "X", "Y", ""} passes, while {"X", "", "", "Z"} fails.
    return fitsItsBoxes(joke) && !(joke.setupRow1.empty() && joke.setupRow2.empty()) &&
           !joke.punch1.empty();
}

// Every entry of one table must be a placeholder or tellable. A placeholder skips the length and
// character checks, which is harmless because all of its fields are empty.
constexpr bool allTellable(std::span<const Joke> jokes) {
    return std::ranges::all_of(
        jokes, [](const Joke& joke) { return isPlaceholder(joke) || isTellable(joke); });
}

// Counts the entries that are not placeholders across every table. The function is constexpr, so
// it runs at compile time inside the static_assert below. For example, kFatmil adds 11 of its 12
// entries.
constexpr std::size_t countJokes() {
    std::size_t count = 0;
    for (const std::span<const Joke> jokes : kTopics) {
        // count_if returns a signed difference type, so it is cast before being added to the
        // unsigned total.
        count += static_cast<std::size_t>(
            std::ranges::count_if(jokes, [](const Joke& joke) { return !isPlaceholder(joke); }));
    }
    // With every table added, this is 150: 11+10+8+10+10+10+19+8+4+10+6+14+10+10+10.
    return count;
}

// Applies allTellable to each table, so a line that is too long, a control character or a joke
// with no set-up fails the build instead of showing up on screen.
static_assert(std::ranges::all_of(kTopics, allTellable));
// The table sizes add up to 151, so with this count pinned at 150 exactly one entry in the whole
// catalogue is a placeholder. Adding, removing or blanking a joke means changing this number and
// the message's count together.
static_assert(countJokes() == 150, "the About screen announces 150 jokes");
// Pins that single placeholder to number 2 of kFatmil, as catalogue.h promises for jokeAt. Moving
// it elsewhere stops the build.
static_assert(isPlaceholder(kFatmil[2]));
// kMissingJokeStandIn is not in kTopics, so allTellable never sees it. This checks it on its own
// and also requires it to have a single punch line.
static_assert(isTellable(kMissingJokeStandIn) && kMissingJokeStandIn.punch2.empty());

// Precondition: topic must be one of the kTopicCount enumerators, because the cast value indexes
// the std::array without a check.
std::span<const Joke> jokesOf(Topic topic) {
    return kTopics[static_cast<std::size_t>(topic)];
}

}  // namespace

// The last index of the topic's table, including the placeholder number. For example, kFatmil has
// 12 entries and gives 11, so the draw range covers number 2; kGeneralkid has 4 entries and gives
// 3.
int topNumber(Topic topic) {
    return static_cast<int>(jokesOf(topic).size()) - 1;
}

// Answers nothing in two cases: a number outside 0 to topNumber, or the placeholder entry. The
// returned Joke is a copy, but its views point at string literals, so its lines stay valid for the
// whole program.
std::optional<Joke> jokeAt(Topic topic, int number) {
    const std::span<const Joke> jokes = jokesOf(topic);
    // The range is checked before indexing because span's operator[] does no bounds check. For
    // kGeneralkid, numbers 0 to 3 are answered, while -1 and 4 give nothing.
    if (number < 0 || number > topNumber(topic)) {
        return std::nullopt;
    }
    const Joke& joke = jokes[static_cast<std::size_t>(number)];
    // By the static_asserts above, this case is only reached for kFatmil number 2.
    if (isPlaceholder(joke)) {
        return std::nullopt;
    }
    return joke;
}

// Returns a copy of the extra joke. It is what tellJoke falls back to whenever jokeAt has nothing.
Joke missingJokeStandIn() {
    return kMissingJokeStandIn;
}

}  // namespace quipola::jokes
